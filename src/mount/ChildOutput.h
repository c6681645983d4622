#pragma once

#include <QString>

#include <memory>
#include <optional>

class QByteArray;
class QProcess;

// One chunk of a child's output; a chunk that is not valid UTF-8 is dropped whole.
std::optional<QString> decodedChunk(const QByteArray &chunk);

// Logs each chunk a child prints after prefix (none when it is empty) and keeps all of it in
// *kept (when given), so that a failure can quote the program's own words.
void collectOutput(QProcess *process, std::shared_ptr<QString> kept, const QString &prefix);
