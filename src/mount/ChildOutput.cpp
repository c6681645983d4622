/*
 * Takes a child's standard output as it arrives and passes each decoded chunk to the log, to a
 * shared string, or to both.
 */
#include "ChildOutput.h"

#include "platform/ListingProgram.h"
#include "platform/Log.h"

#include <QProcess>

std::optional<QString> decodedChunk(const QByteArray &chunk)
{
    if (chunk.isEmpty())
        return std::nullopt;
    return ListingProgram::decodeUtf8(chunk);
}

void collectOutput(QProcess *process, std::shared_ptr<QString> kept, const QString &prefix)
{
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, kept, prefix] {
        const auto text = decodedChunk(process->readAllStandardOutput());
        if (!text)
            return;
        // Only the logged text is trimmed; the kept one retains its line breaks, so chunks join up
        // as printed.
        if (!prefix.isEmpty())
            logLine(prefix + text->trimmed());
        if (kept)
            kept->append(*text);
    });
}
