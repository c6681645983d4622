#pragma once

#include <QCoreApplication>
#include <QString>

// Holds the settings file's lock while alive: flock(2) on a lock file beside it. The kernel
// lets go when the holder ends, however it ends, so a live holder is never taken for a dead
// one, and the file is never removed, so two writers never lock two different files. Every
// write of the settings file in our programs is made under it, the share list's and those of
// other keys alike (QSettings never writes the file, so its own lock is never taken).
class SettingsLock
{
    Q_DECLARE_TR_FUNCTIONS(SettingsLock)
public:
    explicit SettingsLock(const QString &settingsFile);
    ~SettingsLock();
    SettingsLock(const SettingsLock &) = delete;
    SettingsLock &operator=(const SettingsLock &) = delete;

    // A name QSettings never uses for its own lock or its temporary files. Beside the settings
    // file as our programs name it, also when that is a symbolic link: every program finds the
    // same lock however the link is pointed elsewhere, and the linked file's folder (a dotfile
    // repository, say) gets no lock file.
    static QString lockFileName(const QString &settingsFile);

    // Waits for the lock; false with the file and the cause in *error. Creates the settings
    // folder when it is missing.
    bool acquire(QString *error);

private:
    void release();

    QString m_settingsFile;
    int m_descriptor = -1;
};
