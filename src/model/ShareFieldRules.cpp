#include "ShareFieldRules.h"

#include "IntegerText.h"

#include <algorithm>

QString ShareFieldRules::hostProblem(const QString &host)
{
    if (host.trimmed().isEmpty())
        return tr("A server is required.");
    if (std::any_of(host.cbegin(), host.cend(), [](QChar c) { return c.isSpace(); }))
        return tr("A server name has no blanks.");
    // ssh would take it for an option.
    if (host.startsWith(u'-'))
        return tr("A server name cannot start with “-”.");
    return {};
}

QString ShareFieldRules::portProblem(const QString &text)
{
    const auto port = digitsValue(text);
    if (!port || *port < 1 || *port > 65535)
        return tr("The port is a number from 1 to 65535.");
    return {};
}

QString ShareFieldRules::numberProblem(const QString &text)
{
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly)
        return tr("Only the digits 0 to 9.");
    if (!parseInteger(text))
        return tr("The number is too large.");
    return {};
}

std::optional<qint64> ShareFieldRules::digitsValue(const QString &text)
{
    return numberProblem(text).isEmpty() ? parseInteger(text) : std::nullopt;
}
