#pragma once

#include <QSettings>

#include <memory>

// The user's defaults store: an INI file under the user's config directory. Each open() gives
// a fresh view for reading, so a change another process wrote is seen and any thread may read.
// Every write goes through setValue, which changes the key's line alone, as QSettings writes
// it, in a whole new file, under the lock that every writer of the file holds.
class UserSettings
{
public:
    static std::unique_ptr<const QSettings> open();
    // One key outside any group, stored at once; false with a log line.
    static bool setValue(const QString &key, const QVariant &value);
    static QString fileName();
    static QString directory();
};
