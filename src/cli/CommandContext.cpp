#include "CommandContext.h"

#include "model/KeychainError.h"
#include "model/ShareStore.h"
#include "mount/SSHFSController.h"
#include "platform/ShareChangeBus.h"
#include "platform/SystemProfile.h"
#include "platform/UserSettings.h"

CommandContext::CommandContext(CommandStreams streams)
    : m_streams(streams)
    , m_alerts(streams.err)
{}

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
    error(tr("the keychain could not be used (%1), so nothing was changed; is a Secret Service running "
             "on the session bus?")
              .arg(failure.description()));
}

std::optional<QList<SSHFSShare>> CommandContext::readShares()
{
    QString reason;
    auto shares = ShareStore::shared().readShares(&reason);
    if (!shares) {
        // The same words as the store's log line, so both are found by one search.
        error(tr("the share list in %1 cannot be read, so nothing was changed: Failed to decode shares: %2")
                  .arg(UserSettings::open()->fileName(), reason));
    }
    return shares;
}

bool CommandContext::saveShares(const QList<SSHFSShare> &shares)
{
    if (!ShareStore::shared().saveShares(shares)) {
        error(tr("the share list could not be written to %1").arg(UserSettings::open()->fileName()));
        return false;
    }
    ShareChangeBus::announce();
    return true;
}

SSHFSController *CommandContext::controller()
{
    if (m_controller)
        return m_controller.get();
    SystemProfile profile = SystemProfile::current();
    // The engine stops the program without sshfs; a clear line serves a terminal better.
    if (profile.resourcePath(profile.sshfsResource).isEmpty()) {
        error(tr("sshfs was not found at %1").arg(profile.resourceDir + u'/' + profile.sshfsResource));
        return nullptr;
    }
    m_controller = std::make_unique<SSHFSController>(std::move(profile));
    m_controller->setAlertPresenter(&m_alerts);
    m_controller->setPromptPresenter(&m_prompts);
    return m_controller.get();
}

std::optional<QList<MountEntry>> CommandContext::mountTable()
{
    SSHFSController *engine = controller();
    if (!engine)
        return std::nullopt;
    auto table = engine->mountTable();
    if (!table)
        error(tr("the mount table cannot be read"));
    return table;
}
