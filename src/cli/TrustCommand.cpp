/*
 * Probes the server for its host key, then runs the result through a chain of checks that ends in
 * writing the key or in refusing it. executeOn starts the probe and hands its result to decide,
 * which calls finished exactly once on every path. The order of the checks matters: a failed
 * probe, a changed key and a wrong fingerprint all end the command before a known key counts as
 * success or a new one is offered for confirmation.
 */
#include "TrustCommand.h"

#include "CommandContext.h"
#include "QuotedText.h"
#include "TerminalPromptPresenter.h"
#include "mount/trust/KnownHosts.h"

namespace {

const QString fingerprintOption = QStringLiteral("fingerprint");

QString server(const SSHFSShare &share)
{
    // Port 22 goes unmentioned: "web" on port 22 stays "web", on 2222 it reads "web port 2222".
    return share.port == 22 ? share.host : QStringLiteral("%1 port %2").arg(share.host).arg(share.port);
}

} // namespace

TrustCommand::TrustCommand()
    : ShareCommand(QStringLiteral("trust"), tr("Show a share's server key and remember it once confirmed."))
{}

void TrustCommand::addOptions(QCommandLineParser &parser) const
{
    // The third argument makes the option take a value. Without the option, parser.value gives an
    // empty string, which decide and confirmed take as a request to ask on the terminal.
    parser.addOption({fingerprintOption, tr("Confirm the key by its fingerprint, without a terminal."),
                      QStringLiteral("SHA256:…")});
}

QString TrustCommand::details() const
{
    return tr("Connects to the share's server with the share's own settings (port, ProxyJump,\n"
              "HostKeyAlias and the rest), logs in to nothing, and shows the type and the SHA256\n"
              "fingerprint of the host key it shows. Once confirmed, on the terminal or with a\n"
              "--fingerprint that matches, the key goes where ssh writes keys it remembers: the file\n"
              "the share's UserKnownHostsFile option names first, else ~/.ssh/known_hosts. Exits with 0\n"
              "when the key is remembered or was known already, 1 when it is not confirmed, the\n"
              "fingerprint differs, the server's key has changed or the server cannot be reached;\n"
              "then nothing is written.");
}

void TrustCommand::executeOn(const SSHFSShare &share, const QList<SSHFSShare> &,
                             const QCommandLineParser &parser, CommandContext &context, Finished finished)
{
    // Held in a member so that the probe outlives this call. The callback copies the share and the
    // fingerprint given, but refers to context, which therefore has to exist until the probe has
    // reported.
    m_probe = std::make_unique<HostKeyProbe>(SystemProfile::current());
    m_probe->run(share,
                 [share, given = parser.value(fingerprintOption), &context, finished](
                     const HostKeyProbe::Result &key) { decide(share, key, given, context, finished); });
}

void TrustCommand::decide(const SSHFSShare &share, const HostKeyProbe::Result &key, const QString &given,
                          CommandContext &context, Finished finished)
{
    using Standing = HostKeyProbe::Standing;
    const QString name = escapedText(share.name);
    if (key.standing == Standing::failed) {
        context.error(tr("the host key of %1 could not be seen: %2").arg(name, key.outcome.description()));
        finished(failure);
        return;
    }
    context.print(tr("The server of %1 (%2) shows the host key %3 %4")
                      .arg(name, escapedText(server(share)), key.keyType, key.fingerprint));
    // Checked before the fingerprint, so even a --fingerprint that matches the new key cannot
    // confirm one that contradicts what ssh remembers.
    if (key.standing == Standing::changed) {
        context.error(tr("the host key of %1 has changed since ssh remembered it, so nothing was written. "
                         "Someone may be listening in on the connection; if the server's key really was "
                         "replaced, remove the old one (ssh-keygen -R) and run trust again. %2")
                          .arg(server(share), key.outcome.detail()));
        finished(failure);
        return;
    }
    // Also applies to a key that is known already: a different fingerprint fails the command
    // rather than reporting the server as trusted. The comparison is exact, "SHA256:" prefix and
    // letter case included.
    if (!given.isEmpty() && given != key.fingerprint) {
        context.error(tr("the server's key is %1, not %2, so nothing was written")
                          .arg(key.fingerprint, quotedText(given)));
        finished(failure);
        return;
    }
    if (key.standing == Standing::known) {
        context.print(tr("%1 is trusted already").arg(escapedText(server(share))));
        finished(success);
        return;
    }
    // Worked out once, so that the file named in the question is the one the key is appended to.
    const QString file = KnownHosts::writtenFile(share);
    if (!confirmed(key, given, file, context)) {
        finished(failure);
        return;
    }
    QString error;
    if (!KnownHosts::append(file, key.lines, &error)) {
        context.error(tr("the key could not be remembered (%1)").arg(error));
        finished(failure);
        return;
    }
    context.print(
        tr("Remembered the host key of %1 in %2").arg(escapedText(server(share)), escapedText(file)));
    finished(success);
}

bool TrustCommand::confirmed(const HostKeyProbe::Result &key, const QString &given, const QString &file,
                             CommandContext &context)
{
    // Relies on decide having compared the fingerprint already: one that is not empty can only be
    // a match here, and no terminal is needed.
    if (!given.isEmpty())
        return true;
    const std::optional<QString> answer = TerminalPromptPresenter::askLine(
        tr("Remember %1 %2 in %3? (yes/no)").arg(key.keyType, key.fingerprint, file));
    if (!answer) {
        context.error(tr("no terminal to confirm the key on, so nothing was written; compare the fingerprint "
                         "with the server's own and give it with --fingerprint"));
        return false;
    }
    // The whole word is required, in any letter case and with spaces around it ignored: " YES "
    // confirms, while "y" or a bare Enter declines.
    if (answer->trimmed().compare(QLatin1String("yes"), Qt::CaseInsensitive) != 0) {
        context.error(tr("not confirmed, so nothing was written"));
        return false;
    }
    return true;
}
