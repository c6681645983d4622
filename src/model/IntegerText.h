#pragma once

#include <QString>

#include <optional>

// The integer rule of the share editor and the command line: one optional "+" or "-", then one
// or more ASCII digits and nothing else, base 10, within the signed 64-bit range.
std::optional<qint64> parseInteger(const QString &text);
