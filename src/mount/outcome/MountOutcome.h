#pragma once

#include "model/SSHFSShare.h"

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
        // The login wanted a password and none is stored: none was sent.
        passwordMissing,
        // The same for the passphrase of the share's key file.
        passphraseMissing,
        connectionRefused,
        noAnswer,
        connectionDropped,
        hostUnknown,
        hostKeyUnknown,
        hostKeyChanged,
        remoteFolderMissing,
        remotePathNotFolder,
        remotePathUnsendable,
        mountPointInUse,
        mountPointUnusable,
        // The detail is the missing folder the mount point was to be made in.
        mountPointParentMissing,
        optionRefused,
        programMissing,
        checkFailed,
        sshfsFailed,
        unmountFailed,
        cancelled,
        sshfsEnded,
        runInProgress,
    };

    static MountOutcome success() { return MountOutcome(); }
    // A mount asked for that another run had made already, or an unmount of one already gone.
    static MountOutcome alreadyDone();
    static MountOutcome failure(Reason reason, QString detail = {});
    // Nothing heard from the server within the time limit.
    static MountOutcome noAnswerWithin(int seconds);

    bool succeeded() const { return m_reason == Reason::none; }
    bool wasAlreadyDone() const { return m_alreadyDone; }
    Reason reason() const { return m_reason; }
    // The outside program's words, a path or a fingerprint: shown after the reason.
    QString detail() const { return m_detail; }
    // One translated line: the reason and, when there is one, the detail.
    QString description() const;
    static QString reasonText(Reason reason);

    // What an alert says when this failure stops a mount of share: what happened, in the words
    // of the share's fields as the user typed them, then what to do about it.
    struct Alert {
        QString message;
        QString information;
        // The share editor's control of the field at fault; empty when no one field is.
        QString field;
    };
    Alert alert(const SSHFSShare &share) const;
    // Whether a failure is worth telling a person about (a question they cancelled is not).
    bool deservesAlert() const { return m_reason != Reason::none && m_reason != Reason::cancelled; }

    bool operator==(const MountOutcome &other) const = default;

private:
    Reason m_reason = Reason::none;
    QString m_detail;
    bool m_alreadyDone = false;
};
