// ssh's askpass program for the mount engine: ssh starts it with its prompt as the only
// argument and reads the answer from its standard output.
#include "model/KeychainService.h"
#include "mount/ssh/SshPrompt.h"
#include "mount/trust/PromptService.h"
#include "mount/trust/RefusedPassword.h"
#include "platform/CoreDumps.h"
#include "platform/ProcessList.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int personWaitMs = 10 * 60 * 1000;

int give(const QString &answer)
{
    const QByteArray line = answer.toUtf8() + '\n';
    return std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout) ==
                   static_cast<size_t>(line.size())
               ? 0
               : 1;
}

int refuse(const char *why)
{
    std::fprintf(stderr, "hollowmere-askpass: %s\n", why);
    // Beside ssh's own errors, where ssh's caller reads them; only a file ssh has made.
    const QByteArray log = qgetenv(SshPrompt::loginLogVariable);
    if (!log.isEmpty()) {
        const int fd = ::open(log.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::dprintf(fd, "hollowmere-askpass: %s\n", why);
            ::close(fd);
        }
    }
    return 1;
}

// The ssh that asks is ended before it sends the server an empty answer, one more failed login.
int withhold(qint64 ssh, const QByteArray &why)
{
    const int refused = refuse((QByteArray(SshPrompt::sshEnded) + why).constData());
    // Only while it is still our parent, so that no other process that took its number is hit.
    // SIGKILL, as sshfs starts its ssh from a thread that blocks every other signal; before the
    // login ssh has nothing to clean up.
    if (::getppid() == ssh)
        ::kill(pid_t(ssh), SIGKILL);
    return refused;
}

// The person's answer through the program that started the mount; nothing, with why, when none came.
std::optional<QString> askThroughRun(const QString &account, const QString &prompt,
                                     PromptService::Asked asked, QString *why)
{
    const QString path = qEnvironmentVariable(SshPrompt::socketVariable);
    if (path.isEmpty()) {
        *why = PromptPresenter::noOneToAsk();
        return std::nullopt;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(5000)) {
        *why = QStringLiteral("the program that started the mount does not answer");
        return std::nullopt;
    }
    socket.write(PromptService::encodeQuestion(account, prompt, asked));
    QByteArray reply;
    while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(personWaitMs))
        reply += socket.readAll();
    reply += socket.readAll();
    const auto answer = PromptService::decodeAnswer(reply);
    if (!answer) {
        *why = PromptService::decodeRefusal(reply);
        if (why->isEmpty())
            *why = QStringLiteral("the question was cancelled");
    }
    return answer;
}

int answerFromKeyring(const QString &account, qint64 ssh, const QString &prompt)
{
    const QString asker = RefusedPassword::asker(SystemProfile::current(), ssh, prompt);
    const RefusedPassword::Ask asked = RefusedPassword::ask(account, asker);
    if (asked == RefusedPassword::Ask::refused)
        return withhold(ssh, "the server refused the stored password; it is sent again once a new one is "
                             "stored or the share is mounted by hand");
    // ssh sent the server an empty answer the first time; not a second one.
    const auto notAnswered = [&](const char *why) {
        return asked == RefusedPassword::Ask::first ? refuse(why) : withhold(ssh, why);
    };
    std::optional<QString> password;
    try {
        password = KeychainService::loadPassword(account);
    } catch (const KeychainError &) {
        return notAnswered("the keyring could not be read");
    }
    // None stored: the person types it, where someone can be asked; the run may keep it.
    if (!password || password->isEmpty()) {
        QString why;
        password = askThroughRun(account, prompt, PromptService::Asked::missingPassword, &why);
        if (!password)
            return notAnswered(prompt.startsWith(QLatin1String("Enter passphrase for key"))
                                   ? SshPrompt::noPassphraseStored
                                   : SshPrompt::noPasswordStored);
        return give(*password);
    }
    RefusedPassword::answered(account, asker);
    return give(*password);
}

int askPerson(const QString &account, const QString &prompt)
{
    QString why;
    const auto answer = askThroughRun(account, prompt, PromptService::Asked::question, &why);
    return answer ? give(*answer) : refuse(why.toUtf8().constData());
}

// ssh starts askpass itself, so the parent is the ssh that asks. Only the ssh the run started
// for the share's server gets the keyring's answer: not one of a ProxyCommand or a jump host's
// hop ("-W"), and not one that cannot be read.
bool askedByTheSharesOwnSsh(qint64 ssh)
{
    const SystemProfile &profile = SystemProfile::current();
    const auto arguments = ProcessList::arguments(profile, ssh);
    return arguments && !SshPrompt::carriesAnotherConnection(*arguments) &&
           SshPrompt::startedByRun(profile, ssh, SshPrompt::importedRun());
}

} // namespace

int main(int argc, char *argv[])
{
    disableCoreDumps();
    QCoreApplication app(argc, argv);
    const QString prompt = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString account = qEnvironmentVariable(SshPrompt::accountVariable);
    if (account.isEmpty())
        return refuse("no share named");
    const qint64 ssh = ::getppid();
    if (SshPrompt::asksForStoredSecret(prompt, SshPrompt::importedDestination()) &&
        askedByTheSharesOwnSsh(ssh))
        return answerFromKeyring(account, ssh, prompt);
    return askPerson(account, prompt);
}
