/*
 * Gives commands their output lines, the share list, the mount table and an engine that is built
 * when first asked for. Failures are put into words here, on the error stream, so callers need
 * only choose an exit code. unmountFirst reads the mount table before it asks for the engine,
 * while mountTable insists on the engine first.
 */
#include "CommandContext.h"

#include "QuotedText.h"
#include "model/KeychainError.h"
#include "model/ShareList.h"
#include "mount/SSHFSController.h"
#include "mount/sidebar/SidebarBookmarks.h"
#include "platform/SystemProfile.h"

CommandContext::CommandContext(CommandStreams streams)
    : m_streams(streams)
    , m_alerts(streams.err)
    , m_scans(SystemProfile::current())
    , m_health(SystemProfile::current())
{}

// Defined here because the header only declares SSHFSController, and destroying the unique_ptr
// needs the complete type.
CommandContext::~CommandContext() = default;

void CommandContext::print(const QString &line)
{
    m_streams.out << line << u'\n';
    m_streams.out.flush();
}

void CommandContext::error(const QString &line)
{
    m_streams.err << QStringLiteral("hollowmere-cli: ") << line << u'\n';
    m_streams.err.flush();
}

void CommandContext::keychainError(const KeychainError &failure)
{
    error(tr("the keyring could not be used: %1; nothing was changed").arg(failure.words()));
}

std::optional<QList<SSHFSShare>> CommandContext::readShares()
{
    QString reason;
    QStringList unreadable;
    auto shares = ShareList::shared().read(&reason, &unreadable);
    if (!shares)
        error(reason);
    // Printed even when the read succeeded: entries that could not be read are reported but do not
    // make the result nullopt.
    for (const QString &line : std::as_const(unreadable))
        error(line);
    return shares;
}

void CommandContext::unmountFirst(const SSHFSShare &share, std::function<void(bool)> next)
{
    // Asked of m_scans directly, so a share that is not mounted can be changed without sshfs
    // installed.
    const auto table = m_scans.mountTable();
    if (!table) {
        error(tr("the mount table cannot be read, so nothing was changed"));
        next(false);
        return;
    }
    if (!MountScans::isListed(share, *table)) {
        SidebarBookmarks().hide(share.id);
        next(true);
        return;
    }
    SSHFSController *engine = controller();
    if (!engine) {
        next(false);
        return;
    }
    print(tr("%1 is mounted at %2; unmounting it first")
              .arg(escapedText(share.name), escapedText(share.localMountPoint)));
    // The outcome may arrive after the caller has returned, so share is captured by value; this
    // context must still be alive then.
    engine->unmount(share, [this, share, next = std::move(next)](const MountOutcome &outcome) {
        if (outcome.succeeded()) {
            SidebarBookmarks().hide(share.id);
            print(tr("Unmounted %1").arg(escapedText(share.name)));
        } else {
            error(
                tr("%1 is still mounted at %2 (%3), so nothing was changed")
                    .arg(escapedText(share.name), escapedText(share.localMountPoint), outcome.description()));
        }
        next(outcome.succeeded());
    });
}

SSHFSController *CommandContext::controller()
{
    // Only a built engine is kept. After a failure the next call looks for sshfs again and prints
    // its line again.
    if (m_controller)
        return m_controller.get();
    SystemProfile profile = SystemProfile::current();
    // The engine stops the program without sshfs; a clear line serves a terminal better.
    if (profile.resourcePath(profile.sshfsResource).isEmpty()) {
        error(tr("sshfs was not found at %1").arg(profile.resourceDir + u'/' + profile.sshfsResource));
        return nullptr;
    }
    m_controller =
        std::make_unique<SSHFSController>(std::move(profile), ShareList::shared(), m_states, m_health);
    // The engine gets plain pointers to members. m_controller is declared after both presenters
    // and so is destroyed before them.
    m_controller->setAlertPresenter(&m_alerts);
    m_controller->setPromptPresenter(&m_prompts);
    return m_controller.get();
}

std::optional<QList<MountEntry>> CommandContext::mountTable()
{
    // A returned table thus implies an engine: MountCommand relies on this when it uses
    // controller() without a null check.
    if (!controller())
        return std::nullopt;
    auto table = m_scans.mountTable();
    if (!table)
        error(tr("the mount table cannot be read"));
    return table;
}
