/*
 * Reads and writes one key through UserSettings, opening the store again for every read.
 */
#include "Setting.h"

#include "UserSettings.h"

QVariant Setting::value() const
{
    return UserSettings::open()->value(key, defaultValue);
}

bool Setting::setValue(const QVariant &value) const
{
    return UserSettings::setValue(key, value);
}

bool Setting::isStored() const
{
    return UserSettings::open()->contains(key);
}
