#pragma once

#include <QString>

#include <functional>

// One plain line on standard output; safe from any thread. Never pass a password here.
void logLine(const QString &line);

// Also hands every line to sink (for tests and front ends that show the log); empty to stop.
void setLogSink(std::function<void(const QString &)> sink);

// Where logLine writes; standard output unless changed. A front end whose standard output
// carries data sends the log to standard error or nowhere. The sink gets every line either way.
enum class LogDestination { standardOutput, standardError, none };
void setLogDestination(LogDestination destination);
