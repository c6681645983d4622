#pragma once

#include "Setting.h"

#include <QObject>

// Every setting this process writes, told once it is stored (Setting::setValue, the one place a
// setting is written). Listeners compare the Setting itself (&setting == &Settings::…), not its
// key. Writes by other processes are not told: readers take Setting::value() fresh.
class SettingChanges : public QObject
{
    Q_OBJECT
public:
    static SettingChanges &instance();

Q_SIGNALS:
    void changed(const Setting &setting);

private:
    SettingChanges() = default;
};
