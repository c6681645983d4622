#pragma once

#include <QCoreApplication>
#include <QString>

// What a check, a mount or an unmount came to. A failure carries its reason, so that an alert
// or the command line can say why, and the outside program's own words where it gave some.
class MountOutcome
{
    Q_DECLARE_TR_FUNCTIONS(MountOutcome)
public:
    enum class Reason {
        none,
        authenticationRefused,
        connectionRefused,
        noAnswer,
        connectionDropped,
        hostUnknown,
        hostKeyUnknown,
        hostKeyChanged,
        remoteFolderMissing,
        remotePathUnsendable,
        mountPointInUse,
        mountPointUnusable,
        optionRefused,
        programMissing,
        checkFailed,
        sshfsFailed,
        unmountFailed,
        cancelled,
    };

    static MountOutcome success() { return MountOutcome(); }
    static MountOutcome failure(Reason reason, QString detail = {});
    // Nothing heard from the server within the time limit.
    static MountOutcome noAnswerWithin(int seconds);

    bool succeeded() const { return m_reason == Reason::none; }
    Reason reason() const { return m_reason; }
    // The outside program's words, a path or a fingerprint: shown after the reason.
    QString detail() const { return m_detail; }
    // One translated line: the reason and, when there is one, the detail.
    QString description() const;
    static QString reasonText(Reason reason);

    // What an alert says when this failure stops a mount. host: the share's server, which some
    // of the words name.
    struct Alert {
        QString message;
        QString information;
        QString button;
    };
    Alert alert(const QString &host) const;

    bool operator==(const MountOutcome &other) const = default;

private:
    Reason m_reason = Reason::none;
    QString m_detail;
};
