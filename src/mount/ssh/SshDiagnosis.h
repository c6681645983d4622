#pragma once

#include "mount/outcome/MountOutcome.h"

#include <QString>

// Reads what ssh, sftp or sshfs wrote and says why a connection failed. Only a failed run is read,
// and only ssh's and sftp's own words decide: ssh runs at LogLevel ERROR, which leaves the server's
// banner out, and the words that ssh quotes from the server are cut off before anything is matched.
namespace SshDiagnosis {

// The outcome of a run that ended with exitCode (-1: killed) after printing output; otherwise is
// the reason when none of the words tells one (the check's or sshfs's failure).
MountOutcome outcome(const QString &output, int exitCode, MountOutcome::Reason otherwise);
// A changed host key: the host, the fingerprint it sent and where the old key stands; empty
// unless ssh named all three.
QString changedKeyDetail(const QString &output);
// Whether the server went away during the handshake, which a crowded server does on purpose. At
// LogLevel ERROR ssh says nothing of a reset there, so a failed run without a word of ssh's counts.
bool droppedAtStart(const QString &output, int exitCode);

} // namespace SshDiagnosis
