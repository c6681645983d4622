#pragma once

#include <QString>

#include <memory>

class QProcess;

// Logs each chunk a child prints, after prefix, and keeps all of it in *kept, so that a
// failure can quote the program's own words.
void relayAndKeepOutput(QProcess *process, const QString &prefix, std::shared_ptr<QString> kept);
