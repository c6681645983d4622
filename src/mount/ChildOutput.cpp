#include "ChildOutput.h"

#include "platform/ListingProgram.h"
#include "platform/Log.h"

#include <QProcess>

void relayAndKeepOutput(QProcess *process, const QString &prefix, std::shared_ptr<QString> kept)
{
    QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, prefix, kept] {
        const QByteArray chunk = process->readAllStandardOutput();
        // A chunk that is not valid UTF-8 is dropped whole.
        const auto text = chunk.isEmpty() ? std::nullopt : ListingProgram::decodeUtf8(chunk);
        if (!text)
            return;
        logLine(prefix + text->trimmed());
        kept->append(*text);
    });
}
