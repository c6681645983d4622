#pragma once

// Whether the program shows an icon in the platform's Dock beside its tray item. One
// implementation file per platform, chosen by the build.
class ActivationPolicy
{
public:
    static bool platformHasDock();
    // Applies the "hideDockIcon" setting; does nothing where there is no Dock.
    static void apply(bool hideDockIcon);
};
