#include "QuotedText.h"

#include <nlohmann/json.hpp>

QString quotedText(const QString &text)
{
    // JSON's string form escapes exactly that, and leaves all other characters as they are.
    return QString::fromStdString(nlohmann::json(text.toStdString()).dump());
}

QString escapedText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        // C0, DEL and C1 (whose CSI starts terminal sequences on its own) are all at most 0x9f.
        else if (c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(uint(c.unicode()), 2, 16, QChar(u'0'));
        else
            escaped += c;
    }
    return escaped;
}
