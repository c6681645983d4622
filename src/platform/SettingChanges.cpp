/*
 * Holds the process's one signal sender, built on first use.
 */
#include "SettingChanges.h"

SettingChanges &SettingChanges::instance()
{
    static SettingChanges changes;
    return changes;
}
