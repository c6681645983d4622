#include "Log.h"

#include <QMutex>

#include <cstdio>

namespace {
QMutex mutex;
std::function<void(const QString &)> logSink;
LogDestination logDestination = LogDestination::standardOutput;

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
} // namespace

void logLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    const QMutexLocker lock(&mutex);
    if (std::FILE *out = stream(logDestination)) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
        std::fflush(out);
    }
    if (logSink)
        logSink(line);
}

void setLogSink(std::function<void(const QString &)> sink)
{
    const QMutexLocker lock(&mutex);
    logSink = std::move(sink);
}

void setLogDestination(LogDestination destination)
{
    const QMutexLocker lock(&mutex);
    logDestination = destination;
}
