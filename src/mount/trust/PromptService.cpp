/*
 * Answers questions that come in over a local socket while ssh logs in. socketPath() starts
 * listening when first called, expect() ties an account to its share and says whether a person may
 * be asked, and serve() takes a question, has it answered or refused, and closes the connection.
 * Refused prompts, keys accepted once and typed passwords are collected per account; the take
 * methods hand them over and clear them, so a second call finds nothing. The encode and decode
 * methods are the asking side of the same format.
 */
#include "PromptService.h"

#include "mount/ssh/SshPrompt.h"
#include "platform/Log.h"
#include "platform/PrivateFiles.h"
#include "platform/RuntimeFolder.h"

#include <QDataStream>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

PromptService::PromptService(QObject *parent)
    : QObject(parent)
{}

PromptService::~PromptService() = default;

QString PromptService::socketPath()
{
    if (m_server && m_server->isListening())
        return m_server->fullServerName();
    const QString directory = RuntimeFolder::path();
    if (directory.isEmpty())
        return {};
    m_server = new QLocalServer(this);
    const QString path = directory + QStringLiteral("/prompt-") + QString::number(::getpid());
    // An earlier process with the same pid may have left its socket file behind, and listen()
    // fails on a path that exists.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        logLine(LogCategory::mount(),
                QStringLiteral("Cannot listen for questions at %1: %2").arg(path, m_server->errorString()));
        return {};
    }
    // The folder is the user's alone (0700), which keeps other users off the socket; it is 0600
    // like everything there.
    ::chmod(QFile::encodeName(path).constData(), PrivateFiles::fileMode);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return m_server->fullServerName();
}

void PromptService::expect(const SSHFSShare &share, Asking asking)
{
    // A question names its share only by this account, so expect() has to run before ssh asks; one
    // for an unknown account gets no answer. A second call for the same account replaces both the
    // share and the choice.
    const QString account = share.keychainAccount();
    m_shares.insert(account, share);
    if (asking == Asking::nobody)
        m_askingNobody.insert(account);
    else
        m_askingNobody.remove(account);
}

QStringList PromptService::takeRefused(const QString &account)
{
    return m_refused.take(account);
}

QList<OnceKnownHost> PromptService::takeAcceptedOnce(const QString &account)
{
    return m_acceptedOnce.take(account);
}

std::optional<QString> PromptService::takeGivenPassword(const QString &account)
{
    if (!m_givenPasswords.contains(account))
        return std::nullopt;
    return m_givenPasswords.take(account);
}

QByteArray PromptService::encodeQuestion(const QString &account, const QString &prompt, Asked asked)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // serve() reads these fields in the same order and types, so a change here needs the same
    // change there.
    stream << account << prompt << (asked == Asked::missingPassword);
    return bytes;
}

QString PromptService::decodeRefusal(const QByteArray &reply)
{
    // A reply is a flag and a text: with true the text is the answer, with false the reason there
    // is none. decodeAnswer() reads the same two fields for the other case.
    QDataStream stream(reply);
    bool given = false;
    QString why;
    stream >> given >> why;
    return stream.status() == QDataStream::Ok && !given ? why : QString();
}

std::optional<QString> PromptService::decodeAnswer(const QByteArray &reply)
{
    QDataStream stream(reply);
    bool given = false;
    QString text;
    stream >> given >> text;
    if (stream.status() != QDataStream::Ok || !given)
        return std::nullopt;
    return text;
}

void PromptService::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        QDataStream stream(socket);
        // readyRead can come with only part of the message. The transaction then rolls back, and
        // the next readyRead reads it again from the start.
        stream.startTransaction();
        QString account;
        QString prompt;
        bool missingPassword = false;
        stream >> account >> prompt >> missingPassword;
        if (!stream.commitTransaction())
            return;
        const auto share = m_shares.constFind(account);
        // In the background a missing password stays missing: askpass says so, and the run goes on
        // to the server's refusal, which is no question nobody answered.
        if (missingPassword && m_askingNobody.contains(account)) {
            answer(socket, std::nullopt);
            return;
        }
        if (share != m_shares.cend() && m_askingNobody.contains(account)) {
            logLine(LogCategory::mount(), QStringLiteral("A question for %1 needs a person, but its mount "
                                                         "runs in the background; it was refused.")
                                              .arg(share->name));
            m_refused[account] << prompt;
            Q_EMIT refused(account);
            answer(socket, std::nullopt);
            return;
        }
        if (!m_presenter || share == m_shares.cend()) {
            answer(socket, std::nullopt);
            return;
        }
        if (!m_presenter->canAsk()) {
            answer(socket, std::nullopt, PromptPresenter::noOneToAsk());
            return;
        }
        // remember is a shared flag that starts as true and is looked at again when the reply
        // comes. It is null when the question is not about a missing password, and the callback
        // then leaves m_givenPasswords alone.
        const PromptPresenter::Question question{share->id, share->name, prompt,
                                                 SshPrompt::asksAboutHostKey(prompt),
                                                 missingPassword ? std::make_shared<bool>(true) : nullptr};
        Q_EMIT asking(account);
        // The reply may come long after this handler has returned. The socket deletes itself when
        // the other side hangs up, so it is held by a QPointer, which is then null, and the reply
        // is not sent.
        m_presenter->ask(question, [this, account, prompt, remember = question.remember,
                                    socket = QPointer<QLocalSocket>(socket)](std::optional<QString> reply) {
            Q_EMIT answered(account);
            // Kept in memory only until the run knows whether the login worked.
            if (remember && reply && *remember)
                m_givenPasswords.insert(account, *reply);
            else if (remember)
                m_givenPasswords.remove(account);
            // ssh knows only "yes", which makes it remember the key; the check moves it aside.
            if (reply == PromptPresenter::acceptOnce()) {
                // The snapshot has to be taken before answer() runs below, because from then on
                // ssh may write the key.
                m_acceptedOnce[account] << OnceKnownHost(m_shares.value(account), prompt);
                reply = PromptPresenter::acceptAndRemember();
            }
            if (socket)
                answer(socket, reply);
        });
    });
}

void PromptService::answer(QLocalSocket *socket, const std::optional<QString> &reply, const QString &why)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << reply.has_value() << reply.value_or(why);
    socket->write(bytes);
    socket->flush();
    // Bytes still waiting are sent before the connection closes; the disconnected signal then
    // deletes the socket.
    socket->disconnectFromServer();
}
