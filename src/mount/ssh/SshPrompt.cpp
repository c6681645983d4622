#include "SshPrompt.h"

#include "mount/ssh/SshOptions.h"
#include "mount/ssh/SshResolution.h"
#include "platform/ProcessList.h"

#include <QRegularExpression>

#include <algorithm>

#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// getnameinfo's numeric form of an address, as ssh writes the host it connects to; empty for
// a name.
QString numericAddress(const QString &host)
{
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), "22", &hints, &found) != 0)
        return {};
    char numeric[NI_MAXHOST] = {};
    const bool one = found && !found->ai_next &&
                     ::getnameinfo(found->ai_addr, found->ai_addrlen, numeric, sizeof numeric, nullptr, 0,
                                   NI_NUMERICHOST) == 0;
    ::freeaddrinfo(found);
    return one ? QString::fromUtf8(numeric) : QString();
}

// ssh lower-cases a host name, byte by byte, but leaves alone what looks like an address.
QString hostAsSshNamesIt(const QString &host)
{
    if (const QString address = numericAddress(host); !address.isEmpty())
        return address;
    const bool addressLike = host.contains(u':') || std::all_of(host.cbegin(), host.cend(), [](QChar c) {
                                 return c == u'.' || (c >= u'0' && c <= u'9');
                             });
    if (addressLike)
        return host;
    QString lower = host;
    for (QChar &c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

// ssh's "~" and "~user" at the start of a path: the passwd entry's home, never $HOME. Empty
// when the user is unknown, as ssh then opens no file.
QString expandTilde(const QString &path)
{
    if (!path.startsWith(u'~'))
        return path;
    const QString rest = path.mid(1);
    const bool own = rest.isEmpty() || rest.startsWith(u'/');
    const qsizetype slash = rest.indexOf(u'/');
    QString below = slash < 0 ? QString() : rest.mid(slash);
    while (below.startsWith(u'/'))
        below.remove(0, 1);
    const passwd *entry = own ? ::getpwuid(::getuid()) : ::getpwnam(rest.left(slash).toUtf8().constData());
    if (!entry)
        return {};
    QString home = QString::fromUtf8(entry->pw_dir);
    if (!home.endsWith(u'/'))
        home += u'/';
    return home + below;
}

// A control character or line break, with which a server's text could start a line of its own.
bool breaksLines(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

// ssh cuts the file's name to 100 bytes in this prompt.
QString passphrasePrompt(const QString &identityFile)
{
    return QLatin1String("Enter passphrase for key '") + QString::fromUtf8(identityFile.toUtf8().left(100)) +
           QLatin1String("': ");
}

// A server's question after ssh's "(login@host) " prefix, when it asks for the password and
// holds no second prefix to pass for another server's question.
bool asksServerPassword(const QString &question)
{
    static const QRegularExpression prefix(QStringLiteral("\\([^)]*@[^)]*\\)"));
    return !question.contains(prefix) &&
           question.trimmed().endsWith(QLatin1String("password:"), Qt::CaseInsensitive);
}

// One of sshfs's "-o" entries, in any of its words: the share's "fsname=" tag.
bool carriesTag(const QStringList &arguments, const QString &tag)
{
    const QString entry = QStringLiteral("fsname=") + tag;
    return std::any_of(arguments.cbegin() + 1, arguments.cend(), [&](QString word) {
        if (word.startsWith(QLatin1String("-o")))
            word.remove(0, 2);
        return word.split(u',').contains(entry);
    });
}

QString programName(const QStringList &arguments)
{
    return arguments.isEmpty() ? QString() : arguments.first().section(u'/', -1);
}

} // namespace

SshPrompt::Destination SshPrompt::destination(const SshInvocation &invocation)
{
    const QString identity = invocation.share().identityFilePath.value_or(QString());
    // The server the configuration sends ssh to, under the login it gives: ssh's prompts name those.
    const SshResolution resolution = SshResolution::of(invocation);
    return {resolution.user, hostAsSshNamesIt(SshOptions::bareHost(resolution.promptHost())),
            identity.isEmpty() ? QString() : expandTilde(identity)};
}

void SshPrompt::exportDestination(QProcessEnvironment &environment, const Destination &destination)
{
    // Each always set, so that nothing inherited stands in for a part the share lacks.
    environment.insert(QString::fromLatin1(loginVariable), destination.login);
    environment.insert(QString::fromLatin1(hostVariable), destination.host);
    environment.insert(QString::fromLatin1(identityVariable), destination.identityFile);
}

SshPrompt::Destination SshPrompt::importedDestination()
{
    return {qEnvironmentVariable(loginVariable), qEnvironmentVariable(hostVariable),
            qEnvironmentVariable(identityVariable)};
}

void SshPrompt::exportRun(QProcessEnvironment &environment, const SSHFSShare &share)
{
    environment.insert(QString::fromLatin1(runVariable), QString::number(::getpid()));
    environment.insert(QString::fromLatin1(processTagVariable), share.processTag());
}

SshPrompt::Run SshPrompt::importedRun()
{
    return {qEnvironmentVariable(runVariable).toLongLong(), qEnvironmentVariable(processTagVariable)};
}

bool SshPrompt::startedByRun(const SystemProfile &profile, qint64 ssh, const Run &run)
{
    const auto parent = ProcessList::parent(profile, ssh);
    if (!parent || run.pid <= 1 || run.processTag.isEmpty())
        return false;
    if (*parent == run.pid)
        return true;
    const auto arguments = ProcessList::arguments(profile, *parent);
    if (arguments && programName(*arguments) == programName({profile.sftpProgram}))
        return ProcessList::parent(profile, *parent) == run.pid;
    // sshfs forks twice to start ssh, which the system then hands to init: in sshfs's session
    // (ours makes sshfs its leader, and the daemon leads one of its own), but with a parent
    // outside it, where a ProxyCommand's ssh has the session's ssh or shell as its parent.
    const auto session = ProcessList::session(profile, ssh);
    const auto leader = session ? ProcessList::arguments(profile, *session) : std::nullopt;
    return leader && programName(*leader) == programName({profile.sshfsResource}) &&
           carriesTag(*leader, run.processTag) && ProcessList::session(profile, *parent) != session;
}

bool SshPrompt::asksForStoredSecret(const QString &prompt, const Destination &destination)
{
    if (destination.login.isEmpty() || destination.host.isEmpty() || breaksLines(prompt))
        return false;
    const QString who = destination.login + u'@' + destination.host;
    if (prompt == who + QLatin1String("'s password: "))
        return true;
    if (!destination.identityFile.isEmpty() && prompt == passphrasePrompt(destination.identityFile))
        return true;
    const QString prefix = u'(' + who + QLatin1String(") ");
    return prompt.startsWith(prefix) && asksServerPassword(prompt.mid(prefix.size()));
}

bool SshPrompt::asksAboutHostKey(const QString &prompt)
{
    return prompt.contains(QLatin1String("continue connecting"), Qt::CaseInsensitive) &&
           prompt.contains(QLatin1String("fingerprint"), Qt::CaseInsensitive);
}

bool SshPrompt::carriesAnotherConnection(const QStringList &arguments)
{
    // ssh's options that take a value: the rest of their word is that value.
    static const QString withValue = QStringLiteral("bceilmopBDEFIJLOQRSw");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        if (word.size() < 2 || !word.startsWith(u'-') || word == QLatin1String("--"))
            continue;
        // Every word is looked at, values and words after the host too: a value that reads
        // as "-W" only sends a question to the user.
        for (qsizetype at = 1; at < word.size() && !withValue.contains(word.at(at)); ++at) {
            if (word.at(at) == u'W')
                return true;
        }
    }
    return false;
}
