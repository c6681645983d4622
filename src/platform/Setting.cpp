#include "Setting.h"

#include "UserSettings.h"

QVariant Setting::value() const
{
    return UserSettings::open()->value(key, defaultValue);
}

void Setting::setValue(const QVariant &value) const
{
    const auto settings = UserSettings::open();
    settings->setValue(key, value);
    settings->sync();
}

bool Setting::isStored() const
{
    return UserSettings::open()->contains(key);
}
