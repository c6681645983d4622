/*
 * Keeps ssh's answers in one JSON file: a single fingerprint of all they came from, and a table
 * from hashed arguments to raw text. The constructor computes the present fingerprint by walking
 * the configuration files. find() answers only while the stored one equals it, and keep() merges a
 * new answer into the file under the same condition. An empty fingerprint marks a configuration
 * whose answers may not be kept, and both methods then do nothing.
 */
#include "SshResolutionCache.h"

#include "model/BoundedJson.h"
#include "model/SshConfigFile.h"
#include "model/SshConfigWalk.h"
#include "platform/PrivateFiles.h"
#include "platform/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSysInfo>

namespace {

// An ssh -G answer is a few kilobytes; so many keep the file small.
constexpr int maxAnswers = 256;
// 4 MiB. A longer file is read only up to here, so its JSON breaks off, fails to parse and counts
// as empty.
constexpr qint64 maxFileBytes = 4 << 20;

const QString inputsKey = QStringLiteral("inputs");
const QString answersKey = QStringLiteral("answers");

class Fingerprint
{
public:
    void add(const QString &part)
    {
        // The length counts UTF-8 bytes: "ab", "c" is hashed as 2:ab1:c, but "a", "bc" as 1:a2:bc.
        const QByteArray bytes = part.toUtf8();
        // Each part with its length, so no two lists of parts read the same.
        m_hash.addData(QByteArray::number(bytes.size()) + ':' + bytes);
    }
    void addFile(const QString &path)
    {
        // Its owner and mode too: ssh refuses a file others may write.
        const QFileInfo file(path);
        add(path);
        add(QString::number(file.ownerId()) + u' ' + QString::number(int(file.permissions())));
        // Size and modification time stand in for the content. For a missing file this part is
        // empty, but it is still added.
        add(file.isFile() ? QString::number(file.size()) + u' ' +
                                QString::number(file.lastModified().toMSecsSinceEpoch())
                          : QString());
    }
    QByteArray result() const { return m_hash.result().toHex(); }

private:
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// Expects at least one word in the line. ssh's keywords ignore case, hence the lower-casing; the
// words are joined so that "${" is found wherever it stands.
bool changesWithoutTheFiles(const QStringList &line)
{
    const QString keyword = line.first().toLower();
    return keyword == QLatin1String("match") || keyword == QLatin1String("canonicalizehostname") ||
           line.join(u' ').contains(QLatin1String("${"));
}

QByteArray inputsOf(const SystemProfile &profile)
{
    Fingerprint fingerprint;
    fingerprint.addFile(profile.sshProgram);
    fingerprint.add(QSysInfo::machineHostName());
    // Once false it must stay false: a single unsuitable line in any of the files rules out
    // keeping answers.
    bool keepable = true;
    QSet<QString> files;
    const auto visit = [&](const QString &path, const QStringList &line) {
        // An included file first shows up here, with its first line; the set keeps its size and
        // time from being added again for each further line.
        if (!files.contains(path)) {
            files.insert(path);
            fingerprint.addFile(path);
        }
        keepable = keepable && !changesWithoutTheFiles(line);
        for (const QString &word : line)
            fingerprint.add(word);
    };
    // In the last statement the walk has to stand before keepable: visit may clear keepable during
    // the walk, and reading it first would put the old true back.
    const auto walk = [&](const QString &path, const QString &includeFolder) {
        // A missing file counts too: one that appears changes the answer.
        files.insert(path);
        fingerprint.addFile(path);
        // ssh answers nothing from a configuration it refuses.
        keepable = SshConfigWalk::walk(path, includeFolder, visit) && keepable;
    };
    walk(SshConfigFile::path(), SshConfigFile::sshFolder());
    // ssh reads no system-wide file when it is given one with -F.
    if (SshConfigFile::arguments().isEmpty())
        walk(profile.sshSystemConfig, QFileInfo(profile.sshSystemConfig).path());
    return keepable ? fingerprint.result() : QByteArray();
}

// A missing file, one nested too deeply and one that is no JSON object all give an empty object,
// which callers treat as nothing kept. An empty path fails at open().
QJsonObject readFile()
{
    QFile file(SshResolutionCache::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(maxFileBytes);
    return BoundedJson::withinDepth(bytes) ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
}

} // namespace

SshResolutionCache::SshResolutionCache(const SystemProfile &profile)
    : m_program(profile.sshProgram)
    , m_inputs(inputsOf(profile))
{}

QString SshResolutionCache::filePath()
{
    const QString folder = RuntimeFolder::path();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/ssh-answers.json");
}

// The same arguments in another order give another key, as ssh may read them differently.
QString SshResolutionCache::key(const QStringList &arguments) const
{
    Fingerprint fingerprint;
    fingerprint.add(m_program);
    for (const QString &argument : arguments)
        fingerprint.add(argument);
    return QString::fromLatin1(fingerprint.result());
}

std::optional<QString> SshResolutionCache::find(const QStringList &arguments) const
{
    // Has to come before the comparison: a missing file also yields an empty stamp, which would
    // equal an empty m_inputs.
    if (m_inputs.isEmpty())
        return std::nullopt;
    const QJsonObject stored = readFile();
    if (stored.value(inputsKey).toString().toLatin1() != m_inputs)
        return std::nullopt;
    const QJsonValue answer = stored.value(answersKey).toObject().value(key(arguments));
    // An absent entry is undefined rather than an empty string, so a kept empty answer still
    // counts as one.
    if (!answer.isString())
        return std::nullopt;
    return answer.toString();
}

void SshResolutionCache::keep(const QStringList &arguments, const QString &answer) const
{
    const QString path = filePath();
    if (m_inputs.isEmpty() || path.isEmpty())
        return;
    // Read afresh, so that answers written since find() looked are carried over.
    const QJsonObject stored = readFile();
    QJsonObject answers;
    // Answers from other files than today's, or too many, are dropped together.
    if (stored.value(inputsKey).toString().toLatin1() == m_inputs)
        answers = stored.value(answersKey).toObject();
    // With 256 answers present the table is emptied first, and the file then holds the new one
    // alone.
    if (answers.size() >= maxAnswers)
        answers = {};
    answers.insert(key(arguments), answer);
    PrivateFiles::writeFile(
        path, QJsonDocument(QJsonObject{{inputsKey, QString::fromLatin1(m_inputs)}, {answersKey, answers}})
                  .toJson(QJsonDocument::Compact));
}
