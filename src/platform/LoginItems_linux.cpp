/*
 * Turns starting at login on or off by writing or deleting one desktop entry in the user's
 * configuration folder. The entry's presence is the only state kept here, and enabling again
 * writes it anew with the launcher path given.
 */
#include "LoginItems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString LoginItems::defaultLauncherPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hollowmere-helper"));
}

QString LoginItems::autostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + launcherApplicationId + QStringLiteral(".desktop");
}

QString LoginItems::quotedExec(const QString &path)
{
    // Quoted by the Exec rules, then escaped once more as a desktop-entry string value.
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Must come after the loop, because it also doubles the backslashes added there: /a$b becomes
    // /a\$b and then /a\\$b.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    // A single % would begin a field code in Exec, so a folder named 50% is written as 50%%.
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool LoginItems::setEnabled(bool enabled, const QString &launcherPath)
{
    const QString entry = autostartEntryPath();
    if (!enabled)
        return !QFileInfo::exists(entry) || QFile::remove(entry);
    const QFileInfo launcher(launcherPath);
    if (!launcher.isFile() || !launcher.isExecutable() || !QDir().mkpath(QFileInfo(entry).path()))
        return false;
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Hollowmere\n"
               "Comment=Starts Hollowmere at login\n"
               "Exec=" +
               quotedExec(launcher.absoluteFilePath()).toUtf8() +
               "\n"
               "NoDisplay=true\n"
               "X-GNOME-Autostart-enabled=true\n");
    // QSaveFile remembers a failed write, so commit then returns false and an earlier entry stays
    // as it was.
    return file.commit();
}
