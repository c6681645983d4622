/*
 * Reads the share list from its line in the settings file and writes it back under a lock. Reading
 * goes from readShares() through decodeStored(), which finds the line and unwraps its byte array,
 * to decodeRemembered(), which calls decode() only for bytes other than the last ones. transact()
 * takes the same decoding path, lets the caller change the list, and has encodeKeeping() reuse the
 * stored text of unchanged records. The remembered document, its shares and the last logged cause
 * are shared between threads under m_mutex.
 */
#include "ShareStore.h"

#include "BoundedJson.h"
#include "platform/Log.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsLock.h"
#include "platform/UserSettings.h"

#include <QMultiHash>
#include <QMutexLocker>

#include <algorithm>
#include <utility>

using nlohmann::ordered_json;

namespace {

const QByteArray keyBytes = ShareStore::key.toLatin1();

// A discarded value is how the parser reports failure without throwing. Depth is looked at before
// the general answer, since data that nests too deeply may otherwise be valid JSON.
QString whyNotAList(const ordered_json &parsed, const QByteArray &document)
{
    if (!parsed.is_discarded())
        return QStringLiteral("the document is not a JSON array");
    if (!BoundedJson::withinDepth(document))
        return QStringLiteral("the data nests deeper than %1 levels").arg(BoundedJson::maxDepth);
    return QStringLiteral("the data is not valid JSON");
}

QByteArray lineOf(const QByteArray &contents, const SettingsFile::Line &line)
{
    return line.found ? contents.mid(line.start, line.length) : QByteArray();
}

// The parser refuses invalid UTF-8 anywhere; read with U+FFFD in its place, while the stored
// bytes of each record no change touches are written back as they are.
QByteArray readableUtf8(const QByteArray &document)
{
    return document.isValidUtf8() ? document : QString::fromUtf8(document).toUtf8();
}

bool isJsonBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

QByteArrayView withoutBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && isJsonBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isJsonBlank(text.back()))
        text.chop(1);
    return text;
}

// Each element of a JSON array as the document spells it, for a document decode() has read.
QList<QByteArrayView> elementTexts(QByteArrayView document)
{
    // The texts are views into document, so its bytes must outlive them.
    QList<QByteArrayView> texts;
    const auto take = [&](qsizetype start, qsizetype end) {
        if (const QByteArrayView text = withoutBlanks(document.sliced(start, end - start)); !text.isEmpty())
            texts.append(text);
    };
    // Only commas at depth 1 part elements: [{"a":1}, {"b":[2,3]}] gives {"a":1} and {"b":[2,3]},
    // as the comma between 2 and 3 is met at depth 3. The closing outer bracket ends the last
    // element, and an empty array gives none.
    int depth = 0;
    qsizetype start = 0;
    BoundedJson::visitOutsideStrings(document, [&](qsizetype i, char c) {
        if (c == '[' || c == '{') {
            if (++depth == 1)
                start = i + 1;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                take(start, i);
                return false;
            }
        } else if (c == ',' && depth == 1) {
            take(start, i);
            start = i + 1;
        }
        return true;
    });
    return texts;
}

// The list as JSON; a record equal to one decoded from stored (before) is written as stored
// has it, byte for byte.
QByteArray encodeKeeping(const QList<SSHFSShare> &shares, const QList<SSHFSShare> &before,
                         const QByteArray &stored)
{
    const QList<QByteArrayView> texts = elementTexts(stored);
    QMultiHash<QUuid, qsizetype> unused;
    // An index stands for the same record in both lists only if their sizes agree. Otherwise
    // nothing is reused and each record is encoded anew, as it is for encode(), which passes empty
    // ones.
    if (texts.size() == before.size()) {
        for (qsizetype index = 0; index < before.size(); ++index)
            unused.insert(before[index].id, index);
    }
    QByteArray document("[");
    for (const SSHFSShare &share : shares) {
        if (document.size() > 1)
            document += ',';
        // Records may share an id, so each candidate is compared in full, unknown members
        // included. If the second of three records was changed, the first and third are copied
        // from stored and the second comes from toJson().
        const QList<qsizetype> candidates = unused.values(share.id);
        const auto kept = std::find_if(candidates.cbegin(), candidates.cend(), [&](qsizetype index) {
            return before[index] == share && before[index].unknown.members == share.unknown.members;
        });
        if (kept == candidates.cend()) {
            document += QByteArray::fromStdString(share.toJson().dump());
            continue;
        }
        document += texts[*kept];
        // A stored text is used once, so a second equal record takes the next candidate or is
        // encoded anew.
        unused.remove(share.id, *kept);
    }
    return document + ']';
}

} // namespace

ShareStore &ShareStore::shared()
{
    static ShareStore store;
    return store;
}

std::optional<QList<SSHFSShare>> ShareStore::decode(const QByteArray &document, QString *error)
{
    const auto array = BoundedJson::parse<ordered_json>(readableUtf8(document));
    if (array.is_discarded() || !array.is_array()) {
        if (error)
            *error = whyNotAList(array, document);
        return std::nullopt;
    }
    QList<SSHFSShare> shares;
    shares.reserve(qsizetype(array.size()));
    for (size_t index = 0; index < array.size(); ++index) {
        QString reason;
        auto share = SSHFSShare::fromJson(array[index], &reason);
        // One bad record refuses the whole list. Were it skipped, the next transaction would write
        // the list back without it. The index in the message counts from 0.
        if (!share) {
            if (error)
                *error = QStringLiteral("share %1: %2").arg(index).arg(reason);
            return std::nullopt;
        }
        shares.append(std::move(*share));
    }
    return shares;
}

QByteArray ShareStore::encode(const QList<SSHFSShare> &shares)
{
    return encodeKeeping(shares, {}, {});
}

std::optional<QList<SSHFSShare>> ShareStore::readShares(QString *error) const
{
    QString reason;
    const auto contents = SettingsFile::read(UserSettings::fileName(), &reason);
    if (!contents) {
        if (error)
            *error = QStringLiteral("Failed to read shares: ") + reason;
        return std::nullopt;
    }
    return decodeStored(*contents, error);
}

std::optional<QList<SSHFSShare>> ShareStore::decodeStored(const QByteArray &contents, QString *error,
                                                          QByteArray *stored) const
{
    const SettingsFile::Line line = SettingsFile::find(contents, keyBytes);
    // A settings file without the line is a list with no shares, not an error; *stored then stays
    // as the caller made it.
    if (!line.found)
        return QList<SSHFSShare>();
    const auto document = SettingsFile::byteArrayValue(lineOf(contents, line));
    // Stands when the line holds no byte array; decode() puts its own reason in its place when the
    // document itself is at fault.
    QString reason = QStringLiteral("the stored value is not a byte array");
    auto shares = document ? decodeRemembered(*document, &reason) : std::nullopt;
    if (!shares && error)
        *error = QStringLiteral("Failed to decode shares: ") + reason;
    if (shares && stored)
        *stored = *document;
    return shares;
}

std::optional<QList<SSHFSShare>> ShareStore::decodeRemembered(const QByteArray &document,
                                                              QString *error) const
{
    // The document is read anew every time; only decoding the very same bytes again is spared.
    {
        const QMutexLocker lock(&m_mutex);
        // A null document means nothing has been decoded yet. It compares equal to an empty one,
        // which would otherwise pass as an empty list instead of being refused by decode().
        if (!m_lastDocument.isNull() && document == m_lastDocument)
            return m_lastShares;
    }
    // Decoding runs outside the lock, so other readers need not wait for it. Two threads may
    // decode the same bytes, but document and shares are stored together. A failure is not
    // remembered.
    auto shares = decode(document, error);
    if (shares) {
        const QMutexLocker lock(&m_mutex);
        m_lastDocument = document;
        m_lastShares = *shares;
    }
    return shares;
}

QByteArray ShareStore::storedLine() const
{
    const auto contents = SettingsFile::read(UserSettings::fileName(), nullptr);
    return contents ? lineOf(*contents, SettingsFile::find(*contents, keyBytes)) : QByteArray();
}

QList<SSHFSShare> ShareStore::loadShares() const
{
    QString error;
    auto shares = readShares(&error);
    // Another file, or another unreadable value in it, is another fault.
    const QString cause =
        shares ? QString()
               : UserSettings::fileName() + u'\n' + error + u'\n' + QString::fromUtf8(storedLine());
    bool newCause = false;
    {
        const QMutexLocker lock(&m_mutex);
        // A good read stores an empty cause, so a fault that returns after it is logged again:
        // bad, bad, good, bad gives two log lines.
        newCause = std::exchange(m_lastLoggedError, cause) != cause;
    }
    // Once per cause: the list is read at every scan.
    if (newCause && !shares)
        logLine(LogCategory::model(), error);
    return shares.value_or(QList<SSHFSShare>());
}

bool ShareStore::transact(const Change &change, QString *error)
{
    const QString path = UserSettings::fileName();
    // Held until the method returns, so that no other holder of the lock can write between the
    // read and the write below.
    SettingsLock lock(path);
    if (!lock.acquire(error))
        return false;
    const auto contents = SettingsFile::read(path, error);
    if (!contents)
        return false;
    // These are offsets into *contents, so withLine() below must get the same bytes.
    const SettingsFile::Line line = SettingsFile::find(*contents, keyBytes);
    QString reason;
    QByteArray stored;
    auto shares = decodeStored(*contents, &reason, &stored);
    if (!shares) {
        // Whatever wrote it (a newer version, a hand) may need it back: it stays as it is.
        logLine(LogCategory::model(), reason);
        if (error)
            *error = tr("the share list in %1 cannot be read, so nothing was changed: %2").arg(path, reason);
        return false;
    }
    // Must be copied before the change runs: encodeKeeping() tells by it which records were left
    // alone.
    const QList<SSHFSShare> before = *shares;
    if (!change(*shares, error))
        return false;
    QByteArray document;
    // dump() throws on text that is not valid UTF-8. Nothing has been written by then, so the file
    // keeps its old list.
    try {
        document = encodeKeeping(*shares, before, stored);
    } catch (const nlohmann::json::exception &failure) {
        logLine(LogCategory::model(),
                QStringLiteral("Failed to encode shares: ") + QString::fromUtf8(failure.what()));
        if (error)
            *error = tr("the share list could not be encoded: %1").arg(QString::fromUtf8(failure.what()));
        return false;
    }
    // The other settings go back as they were read; only the list's line is new.
    return SettingsFile::write(
        path, SettingsFile::withLine(*contents, line, SettingsFile::byteArrayLine(keyBytes, document)),
        error);
}
