#include "Log.h"

#include <QMutex>

#include <cstdio>
#include <memory>

namespace LogCategory {
Q_LOGGING_CATEGORY(mount, "hollowmere.mount", QtInfoMsg)
Q_LOGGING_CATEGORY(model, "hollowmere.model", QtInfoMsg)
Q_LOGGING_CATEGORY(platform, "hollowmere.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(app, "hollowmere.app", QtInfoMsg)
Q_LOGGING_CATEGORY(ui, "hollowmere.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(cli, "hollowmere.cli", QtInfoMsg)
} // namespace LogCategory

namespace {
using Sink = std::function<void(const QString &)>;

QMutex mutex;
std::shared_ptr<const Sink> logSink;
LogDestination logDestination = LogDestination::standardOutput;
// Set while this thread is inside the sink, so that a line the sink logs does not come back to it.
thread_local bool inSink = false;

std::FILE *stream(LogDestination destination)
{
    switch (destination) {
    case LogDestination::standardOutput:
        return stdout;
    case LogDestination::standardError:
        return stderr;
    case LogDestination::none:
        break;
    }
    return nullptr;
}

// The stream under the lock, so that lines of several threads never mix; the sink outside it.
std::shared_ptr<const Sink> writeToStream(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    const QMutexLocker lock(&mutex);
    if (std::FILE *out = stream(logDestination)) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
        std::fflush(out);
    }
    return logSink;
}
} // namespace

void logLine(const QLoggingCategory &category, const QString &line)
{
    if (!category.isInfoEnabled())
        return;
    const std::shared_ptr<const Sink> sink = writeToStream(line);
    if (!sink || inSink)
        return;
    inSink = true;
    (*sink)(line);
    inSink = false;
}

void setLogSink(Sink sink)
{
    auto shared = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
    const QMutexLocker lock(&mutex);
    logSink = std::move(shared);
}

void setLogDestination(LogDestination destination)
{
    const QMutexLocker lock(&mutex);
    logDestination = destination;
}
