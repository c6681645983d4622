/*
 * Reads and writes one key through UserSettings, keeping no copy.
 */
#include "Setting.h"

#include "SettingChanges.h"
#include "UserSettings.h"

QVariant Setting::value() const
{
    return UserSettings::open()->value(key, defaultValue);
}

bool Setting::setValue(const QVariant &value) const
{
    if (!UserSettings::setValue(key, value))
        return false;
    // Passes this object itself: listeners compare addresses, so a copy would match none.
    Q_EMIT SettingChanges::instance().changed(*this);
    return true;
}

bool Setting::isStored() const
{
    return UserSettings::open()->contains(key);
}
