#pragma once

#include <QString>
#include <QStringList>

// Words the way a POSIX shell reads them, without ever expanding anything.
namespace ShellWords {

// Quoting and backslashes are honoured; $, `, ;, |, &, *, ( and ) are ordinary characters.
QStringList split(const QString &text);

} // namespace ShellWords
