#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The little of the Desktop Entry format the launcher needs: finding an entry in the XDG
// applications directories and turning its Exec key into a program and its arguments.
class DesktopEntry
{
public:
    static std::optional<QString> find(const QString &fileName);
    static std::optional<QString> execValue(const QString &path);
    // Split by the Exec quoting rules; field codes such as %U are dropped, "%%" is a percent sign.
    static QStringList execArguments(const QString &exec);

private:
    static QStringList applicationDirectories();
    static QString unescapeValue(const QString &value);
};
