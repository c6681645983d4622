#pragma once

#include <QString>

// One running tray program per session: it owns a well-known name on the session bus, which
// is also how the login launcher tells that it runs.
class SingleInstance
{
public:
    static inline const QString busName = QStringLiteral("org.hollowmere.Hollowmere");

    // False only when another process owns the name; without a session bus there is no rival.
    static bool claim();
};
