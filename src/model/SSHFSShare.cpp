#include "SSHFSShare.h"

#include <QRegularExpression>

#include <limits>
#include <set>

using nlohmann::ordered_json;

QString uuidText(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

QString SSHFSShare::idText() const
{
    return uuidText(id);
}

QString SSHFSShare::keychainAccount() const
{
    return QStringLiteral("share-") + idText();
}

QString SSHFSShare::processTag() const
{
    return QStringLiteral("Hollowmere-") + idText();
}

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

void putOptional(ordered_json &object, const char *key, const std::optional<QString> &value)
{
    if (value)
        object[key] = utf8(*value);
}

// Reads one member; every accessor reports the first fault it finds and leaves the rest.
class Reader
{
public:
    Reader(const ordered_json &object, QString *error)
        : m_object(object)
        , m_error(error)
    {}

    bool ok() const { return m_ok; }

    QString string(const char *key)
    {
        const ordered_json *value = member(key);
        if (!value)
            return {};
        if (!value->is_string())
            return fail(key, "a string"), QString();
        return QString::fromStdString(value->get<std::string>());
    }

    std::optional<QString> optionalString(const char *key)
    {
        const auto it = m_object.find(key);
        if (it == m_object.end() || it->is_null())
            return std::nullopt;
        if (!it->is_string())
            return fail(key, "a string or null"), std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    }

    qint64 integer(const char *key)
    {
        const ordered_json *value = member(key);
        if (!value)
            return 0;
        // The parser keeps 22.0 as a float and values past INT64_MAX as unsigned: both refused.
        if (value->is_number_integer() && !value->is_number_unsigned())
            return value->get<qint64>();
        if (value->is_number_unsigned() &&
            value->get<quint64>() <= quint64(std::numeric_limits<qint64>::max()))
            return qint64(value->get<quint64>());
        return fail(key, "a whole number in the signed 64-bit range"), 0;
    }

    bool boolean(const char *key)
    {
        const ordered_json *value = member(key);
        if (!value)
            return false;
        if (!value->is_boolean())
            return fail(key, "true or false"), false;
        return value->get<bool>();
    }

    QUuid uuid(const char *key)
    {
        const QString text = string(key);
        if (!m_ok)
            return {};
        // Anchored as a whole: "$" alone would let a trailing newline through.
        static const QRegularExpression form(QRegularExpression::anchoredPattern(
            QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}")));
        if (!form.match(text).hasMatch())
            return fail(key, "a UUID"), QUuid();
        return QUuid::fromString(text);
    }

    SSHFSAuthMethod authMethod(const char *key)
    {
        const QString text = string(key);
        if (!m_ok)
            return SSHFSAuthMethod::identityFile;
        const auto method = authMethodFromRawValue(text);
        if (!method)
            return fail(key, "\"password\" or \"identityFile\""), SSHFSAuthMethod::identityFile;
        return *method;
    }

private:
    const ordered_json *member(const char *key)
    {
        if (!m_ok)
            return nullptr;
        const auto it = m_object.find(key);
        if (it == m_object.end()) {
            fail(key, nullptr);
            return nullptr;
        }
        if (it->is_null()) {
            fail(key, "a value, not null");
            return nullptr;
        }
        return &*it;
    }

    void fail(const char *key, const char *expected)
    {
        if (!m_ok)
            return;
        m_ok = false;
        if (m_error) {
            *m_error = expected ? QStringLiteral("member \"%1\" must be %2")
                                      .arg(QLatin1String(key), QLatin1String(expected))
                                : QStringLiteral("member \"%1\" is missing").arg(QLatin1String(key));
        }
    }

    const ordered_json &m_object;
    QString *m_error;
    bool m_ok = true;
};

} // namespace

ordered_json SSHFSShare::toJson() const
{
    ordered_json object = ordered_json::object();
    object["id"] = utf8(idText());
    object["name"] = utf8(name);
    object["host"] = utf8(host);
    object["user"] = utf8(user);
    putOptional(object, "password", password);
    putOptional(object, "identityFilePath", identityFilePath);
    object["remotePath"] = utf8(remotePath);
    object["localMountPoint"] = utf8(localMountPoint);
    object["port"] = port;
    object["volumeName"] = utf8(volumeName);
    putOptional(object, "options", options);
    object["reconnect"] = reconnect;
    object["autoCache"] = autoCache;
    object["noReadahead"] = noReadahead;
    object["directIO"] = directIO;
    object["followSymlinks"] = followSymlinks;
    object["disableHardlink"] = disableHardlink;
    object["strictHostKeyChecking"] = strictHostKeyChecking;
    object["noAppleDouble"] = noAppleDouble;
    object["kernelCache"] = kernelCache;
    object["serverAliveInterval"] = serverAliveInterval;
    object["serverAliveIntervalUse"] = serverAliveIntervalUse;
    object["serverAliveCountMax"] = serverAliveCountMax;
    object["serverAliveCountMaxUse"] = serverAliveCountMaxUse;
    object["cacheTimeout"] = cacheTimeout;
    object["cacheTimeoutUse"] = cacheTimeoutUse;
    object["deferPermissions"] = deferPermissions;
    object["autoMount"] = autoMount;
    object["authMethod"] = utf8(rawValue(authMethod));
    object["autoMountOnLogin"] = autoMountOnLogin;
    for (const auto &[key, value] : unknown.members.items())
        object[key] = value;
    return object;
}

namespace {

const std::set<std::string> known{"id",
                                  "name",
                                  "host",
                                  "user",
                                  "password",
                                  "identityFilePath",
                                  "remotePath",
                                  "localMountPoint",
                                  "port",
                                  "volumeName",
                                  "options",
                                  "reconnect",
                                  "autoCache",
                                  "noReadahead",
                                  "directIO",
                                  "followSymlinks",
                                  "disableHardlink",
                                  "strictHostKeyChecking",
                                  "noAppleDouble",
                                  "kernelCache",
                                  "serverAliveInterval",
                                  "serverAliveIntervalUse",
                                  "serverAliveCountMax",
                                  "serverAliveCountMaxUse",
                                  "cacheTimeout",
                                  "cacheTimeoutUse",
                                  "deferPermissions",
                                  "autoMount",
                                  "authMethod",
                                  "autoMountOnLogin"};

} // namespace

std::optional<SSHFSShare> SSHFSShare::fromJson(const ordered_json &object, QString *error)
{
    if (!object.is_object()) {
        if (error)
            *error = QStringLiteral("a share must be a JSON object");
        return std::nullopt;
    }
    Reader in(object, error);
    SSHFSShare share{
        .id = in.uuid("id"),
        .name = in.string("name"),
        .host = in.string("host"),
        .user = in.string("user"),
        .password = in.optionalString("password"),
        .identityFilePath = in.optionalString("identityFilePath"),
        .remotePath = in.string("remotePath"),
        .localMountPoint = in.string("localMountPoint"),
        .port = in.integer("port"),
        .volumeName = in.string("volumeName"),
        .options = in.optionalString("options"),
        .reconnect = in.boolean("reconnect"),
        .autoCache = in.boolean("autoCache"),
        .noReadahead = in.boolean("noReadahead"),
        .directIO = in.boolean("directIO"),
        .followSymlinks = in.boolean("followSymlinks"),
        .disableHardlink = in.boolean("disableHardlink"),
        .strictHostKeyChecking = in.boolean("strictHostKeyChecking"),
        .noAppleDouble = in.boolean("noAppleDouble"),
        .kernelCache = in.boolean("kernelCache"),
        .serverAliveInterval = in.integer("serverAliveInterval"),
        .serverAliveIntervalUse = in.boolean("serverAliveIntervalUse"),
        .serverAliveCountMax = in.integer("serverAliveCountMax"),
        .serverAliveCountMaxUse = in.boolean("serverAliveCountMaxUse"),
        .cacheTimeout = in.integer("cacheTimeout"),
        .cacheTimeoutUse = in.boolean("cacheTimeoutUse"),
        .deferPermissions = in.boolean("deferPermissions"),
        .autoMount = in.boolean("autoMount"),
        .authMethod = in.authMethod("authMethod"),
        .autoMountOnLogin = in.boolean("autoMountOnLogin"),
    };
    if (!in.ok())
        return std::nullopt;
    for (const auto &[key, value] : object.items()) {
        if (!known.contains(key))
            share.unknown.members[key] = value;
    }
    return share;
}
