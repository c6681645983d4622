#include "ActivationPolicy.h"

// Linux desktops have no Dock: a tray program shows no other icon, whatever the setting says.
bool ActivationPolicy::platformHasDock()
{
    return false;
}

void ActivationPolicy::apply(bool)
{}
