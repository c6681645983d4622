#pragma once

#include "model/SSHFSShare.h"
#include "mount/outcome/PromptPresenter.h"
#include "mount/trust/OnceKnownHost.h"

#include <QHash>
#include <QObject>
#include <QSet>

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
    // Whether a run's questions may be put to a person: one in the background asks no one.
    enum class Asking { person, nobody };
    // Questions naming this share's account are put to the user under its name, or refused.
    void expect(const SSHFSShare &share, Asking asking = Asking::person);
    // The prompts refused for this account because no one was to be asked; each is given only once.
    QStringList takeRefused(const QString &account);
    // The new host keys the user took for this account for this once; each is given only once.
    QList<OnceKnownHost> takeAcceptedOnce(const QString &account);
    // The password the user typed for this account, to be kept in the keyring; given only once.
    std::optional<QString> takeGivenPassword(const QString &account);

    // What askpass asks: a question of ssh's, or the share's password that the keyring lacks.
    enum class Asked { question, missingPassword };
    // The wire form, shared with the askpass program.
    static QByteArray encodeQuestion(const QString &account, const QString &prompt,
                                     Asked asked = Asked::question);
    static std::optional<QString> decodeAnswer(const QByteArray &reply);
    // Why a reply gave no answer, when it says; empty for a question the person cancelled.
    static QString decodeRefusal(const QByteArray &reply);

Q_SIGNALS:
    // A question for this keyring account is with the user, and has been answered: time spent
    // reading it counts against no time limit.
    void asking(const QString &account);
    void answered(const QString &account);
    // A question for this account was refused unasked: its run ends now, before ssh sends the
    // server an empty answer that may count as a failed login.
    void refused(const QString &account);

private:
    void serve(QLocalSocket *socket);
    // Without a reply, why carries the reason, if there is one beyond a cancel.
    void answer(QLocalSocket *socket, const std::optional<QString> &reply, const QString &why = {});

    QLocalServer *m_server = nullptr;
    PromptPresenter *m_presenter = nullptr;
    QHash<QString, SSHFSShare> m_shares;
    QSet<QString> m_askingNobody;
    QHash<QString, QStringList> m_refused;
    QHash<QString, QList<OnceKnownHost>> m_acceptedOnce;
    QHash<QString, QString> m_givenPasswords;
};
