#include "UserSettings.h"

#include "Log.h"
#include "SettingsFile.h"
#include "SettingsLock.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The key's line as QSettings writes it, taken from a file of its own that no QSettings of this
// process has read before. QSettings keeps what it last read of a file and can write that back
// over a change another program made meanwhile, lock or no lock; so it never writes the
// settings file itself.
std::optional<QByteArray> settingsLine(const QString &key, const QVariant &value)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString path = scratch.filePath(QStringLiteral("line.ini"));
    {
        QSettings format(path, QSettings::IniFormat);
        format.setValue(key, value);
        format.sync();
        if (format.status() != QSettings::NoError)
            return std::nullopt;
    }
    const auto contents = SettingsFile::read(path, nullptr);
    const SettingsFile::Line line =
        contents ? SettingsFile::find(*contents, key.toUtf8()) : SettingsFile::Line();
    if (!line.found)
        return std::nullopt;
    return contents->mid(line.start, line.length);
}

} // namespace

std::unique_ptr<const QSettings> UserSettings::open()
{
    return std::make_unique<const QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Hollowmere"), QStringLiteral("Hollowmere"));
}

bool UserSettings::setValue(const QString &key, const QVariant &value)
{
    const auto line = settingsLine(key, value);
    if (!line) {
        logLine(LogCategory::platform(), QStringLiteral("The setting %1 could not be written out").arg(key));
        return false;
    }
    const QString path = fileName();
    SettingsLock lock(path);
    QString error;
    const auto contents = lock.acquire(&error) ? SettingsFile::read(path, &error) : std::nullopt;
    if (!contents ||
        !SettingsFile::write(
            path, SettingsFile::withLine(*contents, SettingsFile::find(*contents, key.toUtf8()), *line),
            &error)) {
        logLine(LogCategory::platform(), error);
        return false;
    }
    return true;
}

QString UserSettings::fileName()
{
    return open()->fileName();
}

QString UserSettings::directory()
{
    return QFileInfo(fileName()).absolutePath();
}
