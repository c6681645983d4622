#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// Holds the settings file's lock while alive. It is the lock file QSettings itself takes
// around each write, so a change of the share list and a QSettings write of any other key
// never interleave: QSettings rereads the file under this lock before it writes.
class SettingsLock
{
    Q_DECLARE_TR_FUNCTIONS(SettingsLock)
public:
    explicit SettingsLock(const QString &settingsFile);
    SettingsLock(const SettingsLock &) = delete;
    SettingsLock &operator=(const SettingsLock &) = delete;

    // Waits for the lock; false with the file and the cause in *error.
    bool acquire(QString *error);

private:
    QString m_settingsFile;
    QLockFile m_lock;
};
