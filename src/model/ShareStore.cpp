#include "ShareStore.h"

#include "KeychainService.h"
#include "platform/Log.h"
#include "platform/UserSettings.h"

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QSaveFile>

using nlohmann::ordered_json;

namespace {

// A stored value that is present but not a decodable list, as bytes worth keeping.
std::optional<QByteArray> unreadableDocument(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    const QByteArray bytes =
        value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    if (value.typeId() == QMetaType::QByteArray && ShareStore::decode(bytes, nullptr))
        return std::nullopt;
    return bytes;
}

// Before a save replaces a list we could not read, its bytes go to a file beside the settings,
// so that a list written by a newer version (or damaged by hand) is never silently lost.
bool keepAside(const QByteArray &bytes)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString path = QDir(UserSettings::directory())
                             .filePath(QStringLiteral("%1-unreadable-%2.json").arg(ShareStore::key, stamp));
    QDir().mkpath(UserSettings::directory());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        logLine(QStringLiteral("Failed to keep the unreadable share list at %1: %2; nothing saved.")
                    .arg(path, file.errorString()));
        return false;
    }
    logLine(QStringLiteral("Kept the unreadable share list at %1").arg(path));
    return true;
}

} // namespace

ShareStore &ShareStore::shared()
{
    static ShareStore store;
    return store;
}

std::optional<QList<SSHFSShare>> ShareStore::decode(const QByteArray &document, QString *error)
{
    const ordered_json array = ordered_json::parse(document.cbegin(), document.cend(), nullptr, false);
    if (array.is_discarded() || !array.is_array()) {
        if (error)
            *error = array.is_discarded() ? QStringLiteral("the data is not valid JSON")
                                          : QStringLiteral("the document is not a JSON array");
        return std::nullopt;
    }
    QList<SSHFSShare> shares;
    shares.reserve(qsizetype(array.size()));
    for (size_t index = 0; index < array.size(); ++index) {
        QString reason;
        auto share = SSHFSShare::fromJson(array[index], &reason);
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
    ordered_json array = ordered_json::array();
    for (const SSHFSShare &share : shares)
        array.push_back(share.toJson());
    return QByteArray::fromStdString(array.dump());
}

std::optional<QList<SSHFSShare>> ShareStore::readShares(QString *error) const
{
    const QVariant value = UserSettings::open()->value(key);
    if (!value.isValid())
        return QList<SSHFSShare>();
    // Any other type is a value we did not write; saveShares keeps it aside like bad JSON.
    if (value.typeId() != QMetaType::QByteArray) {
        if (error)
            *error = QStringLiteral("the stored value is not a byte array");
        return std::nullopt;
    }
    return decodeRemembered(value.toByteArray(), error);
}

std::optional<QList<SSHFSShare>> ShareStore::decodeRemembered(const QByteArray &document,
                                                              QString *error) const
{
    // The document is read anew every time; only decoding the very same bytes again is spared.
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_lastDocument.isNull() && document == m_lastDocument)
            return m_lastShares;
    }
    auto shares = decode(document, error);
    if (shares) {
        const QMutexLocker lock(&m_mutex);
        m_lastDocument = document;
        m_lastShares = *shares;
    }
    return shares;
}

QList<SSHFSShare> ShareStore::loadShares() const
{
    QString error;
    auto shares = readShares(&error);
    if (!shares) {
        logLine(QStringLiteral("Failed to decode shares: ") + error);
        return {};
    }
    return *shares;
}

bool ShareStore::saveShares(const QList<SSHFSShare> &shares)
{
    QByteArray document;
    try {
        document = encode(shares);
    } catch (const nlohmann::json::exception &error) {
        logLine(QStringLiteral("Failed to encode shares: ") + QString::fromUtf8(error.what()));
        return false;
    }
    const auto settings = UserSettings::open();
    if (const auto unreadable = unreadableDocument(settings->value(key));
        unreadable && !keepAside(*unreadable))
        return false;
    settings->setValue(key, document);
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        logLine(QStringLiteral("Failed to write the settings file %1").arg(settings->fileName()));
        return false;
    }
    return true;
}

void ShareStore::addOrUpdate(const SSHFSShare &share)
{
    QList<SSHFSShare> shares = loadShares();
    const auto found = std::find_if(shares.begin(), shares.end(),
                                    [&](const SSHFSShare &stored) { return stored.id == share.id; });
    if (found != shares.end())
        *found = share;
    else
        shares.append(share);
    saveShares(shares);
}

void ShareStore::deleteShare(const SSHFSShare &share)
{
    try {
        KeychainService::deletePassword(share.keychainAccount());
    } catch (const KeychainError &error) {
        logLine(QStringLiteral("Keychain delete error: ") + error.description());
    }
    QList<SSHFSShare> shares = loadShares();
    shares.removeIf([&](const SSHFSShare &stored) { return stored.id == share.id; });
    saveShares(shares);
}
