#pragma once

#include <QString>

// One plain line on standard output; safe from any thread. Never pass a password here.
void logLine(const QString &line);
