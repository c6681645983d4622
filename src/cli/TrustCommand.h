#pragma once

#include "ShareCommand.h"
#include "mount/runs/HostKeyProbe.h"

#include <memory>

// `trust SHARE`: shows the host key that the share's server shows over a real connection and
// remembers it where ssh would once the user confirms it, on the terminal or with
// --fingerprint, so that a mount without a terminal finds the server known.
class TrustCommand : public ShareCommand
{
public:
    TrustCommand();

protected:
    void addOptions(QCommandLineParser &parser) const override;
    QString details() const override;
    void executeOn(const SSHFSShare &share, const QList<SSHFSShare> &shares, const QCommandLineParser &parser,
                   CommandContext &context, Finished finished) override;

private:
    // Whether the user takes the key: the fingerprint given matches it, or "yes" on the terminal.
    static bool confirmed(const HostKeyProbe::Result &key, const QString &given, const QString &file,
                          CommandContext &context);
    static void decide(const SSHFSShare &share, const HostKeyProbe::Result &key, const QString &given,
                       CommandContext &context, Finished finished);

    std::unique_ptr<HostKeyProbe> m_probe;
};
