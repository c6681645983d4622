#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

// One category per layer, so that QT_LOGGING_RULES can silence a layer or keep only one
// ("hollowmere.*=false;hollowmere.mount=true"). Lines are written at info level: on by default.
namespace LogCategory {
Q_DECLARE_LOGGING_CATEGORY(mount)
Q_DECLARE_LOGGING_CATEGORY(model)
Q_DECLARE_LOGGING_CATEGORY(platform)
Q_DECLARE_LOGGING_CATEGORY(app)
Q_DECLARE_LOGGING_CATEGORY(ui)
Q_DECLARE_LOGGING_CATEGORY(cli)
} // namespace LogCategory

// One plain line on standard output, unless category is turned off; safe from any thread. The
// text is written as it is: the category adds nothing to it. Never pass a password here.
void logLine(const QLoggingCategory &category, const QString &line);

// Also hands every line written to sink (for tests and front ends that show the log); empty to
// stop. The sink is called outside the log's lock, so it may log itself; a line it logs is written
// but not handed back to it. A line already on its way may still reach a sink just replaced, so
// a sink owns (or shares) whatever it touches.
void setLogSink(std::function<void(const QString &)> sink);

// Where logLine writes; standard output unless changed. A front end whose standard output
// carries data sends the log to standard error or nowhere. The sink gets every line either way.
enum class LogDestination { standardOutput, standardError, none };
void setLogDestination(LogDestination destination);
