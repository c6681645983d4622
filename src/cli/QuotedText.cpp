#include "QuotedText.h"

#include <nlohmann/json.hpp>

QString quotedText(const QString &text)
{
    // JSON's string form escapes exactly that, and leaves all other characters as they are.
    return QString::fromStdString(nlohmann::json(text.toStdString()).dump());
}
