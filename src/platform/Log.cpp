#include "Log.h"

#include <QMutex>

#include <cstdio>

namespace {
QMutex mutex;
std::function<void(const QString &)> logSink;
} // namespace

void logLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    const QMutexLocker lock(&mutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    if (logSink)
        logSink(line);
}

void setLogSink(std::function<void(const QString &)> sink)
{
    const QMutexLocker lock(&mutex);
    logSink = std::move(sink);
}
