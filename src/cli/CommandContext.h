#pragma once

#include "CommandStreams.h"
#include "StreamAlertPresenter.h"
#include "TerminalPromptPresenter.h"
#include "model/SSHFSShare.h"
#include "mount/state/ConnectionHealth.h"
#include "mount/state/MountScans.h"
#include "mount/state/MountState.h"
#include "platform/MountTable.h"

#include <QCoreApplication>
#include <QList>

#include <functional>

#include <memory>
#include <optional>

class KeychainError;
class SSHFSController;

// What the commands of one run share: the streams, the share store seen the way a command
// must see it, the mount engine, made on first use, and what it finds.
class CommandContext
{
    Q_DECLARE_TR_FUNCTIONS(CommandContext)
public:
    explicit CommandContext(CommandStreams streams);
    ~CommandContext();

    CommandStreams &streams() { return m_streams; }
    void print(const QString &line);
    // One line on standard error, after the program's name.
    void error(const QString &line);

    void keychainError(const KeychainError &failure);

    // nullopt, after an error line, when the settings file or the list in it cannot be read.
    std::optional<QList<SSHFSShare>> readShares();
    // Unmounts the share first when it is mounted, saying so, then calls next with true; with
    // false, after an error line, when it stays mounted or the mount table cannot be read.
    void unmountFirst(const SSHFSShare &share, std::function<void(bool unmounted)> next);

    // nullptr, after an error line, when the installation has no sshfs.
    SSHFSController *controller();
    // What the engine's runs and probes found, per share id.
    MountState &states() { return m_states; }
    // The mount and process tables, asked directly.
    const MountScans &scans() const { return m_scans; }
    // nullopt, after an error line, without an engine or a readable mount table: callers must
    // not take that for "nothing mounted".
    std::optional<QList<MountEntry>> mountTable();

private:
    CommandStreams m_streams;
    StreamAlertPresenter m_alerts;
    TerminalPromptPresenter m_prompts;
    MountScans m_scans;
    MountState m_states;
    ConnectionHealth m_health;
    std::unique_ptr<SSHFSController> m_controller;
};
