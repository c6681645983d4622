#pragma once

#include <QSettings>

#include <memory>

// The user's defaults store: an INI file under the user's config directory. Each call gives a
// fresh view, so a change another process wrote is seen and any thread may read.
class UserSettings
{
public:
    static std::unique_ptr<QSettings> open();
    static QString fileName();
    static QString directory();
};
