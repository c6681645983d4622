#pragma once

#include "MountOutcome.h"

#include <QString>

// Reads what ssh, sftp or sshfs wrote and says why a connection failed.
namespace SshDiagnosis {

// The outcome of a run that ended with exitCode (-1: killed) after printing output.
MountOutcome outcome(const QString &output, int exitCode);
// A changed host key: the host, the fingerprint it sent and where the old key stands.
QString changedKeyDetail(const QString &output);
// Whether the server went away during the handshake, which a crowded server does on purpose.
bool droppedAtStart(const QString &output);

} // namespace SshDiagnosis
