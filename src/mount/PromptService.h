#pragma once

#include "OnceKnownHost.h"
#include "PromptPresenter.h"
#include "model/SSHFSShare.h"

#include <QHash>
#include <QObject>

class QLocalServer;
class QLocalSocket;

// Serves the askpass program's questions for the mount runs of this process: a local socket in
// the private folder takes a prompt with the share's keyring account and answers with what the
// presenter got from the user.
class PromptService : public QObject
{
    Q_OBJECT
public:
    explicit PromptService(QObject *parent = nullptr);
    ~PromptService() override;

    // Not owned; without one every question is refused.
    void setPresenter(PromptPresenter *presenter) { m_presenter = presenter; }
    // Where askpass sends questions; empty when the socket could not be made.
    QString socketPath();
    // Questions naming this share's account are put to the user under its name.
    void expect(const SSHFSShare &share);
    // The new host keys the user took for this account for this once; each is given only once.
    QList<OnceKnownHost> takeAcceptedOnce(const QString &account);

    // The wire form, shared with the askpass program.
    static QByteArray encodeQuestion(const QString &account, const QString &prompt);
    static std::optional<QString> decodeAnswer(const QByteArray &reply);
    // Why a reply gave no answer, when it says; empty for a question the person cancelled.
    static QString decodeRefusal(const QByteArray &reply);

Q_SIGNALS:
    // A question for this keyring account is with the user, and has been answered: time spent
    // reading it counts against no time limit.
    void asking(const QString &account);
    void answered(const QString &account);

private:
    void serve(QLocalSocket *socket);
    // Without a reply, why carries the reason, if there is one beyond a cancel.
    void answer(QLocalSocket *socket, const std::optional<QString> &reply, const QString &why = {});

    QLocalServer *m_server = nullptr;
    PromptPresenter *m_presenter = nullptr;
    QHash<QString, SSHFSShare> m_shares;
    QHash<QString, QList<OnceKnownHost>> m_acceptedOnce;
};
