/*
 * Stores, looks up and deletes passwords with libsecret's synchronous calls, which find an item by
 * its service and account attributes. A call reports failure through a GError, which throwIfFailed
 * frees and turns into a KeychainError with the code from statusOf. Lookup and deletion first pick
 * out "not found", which is an ordinary result for them. The calls block until the service
 * answers, so a thread that must stay responsive should not make them.
 */
#include "KeychainService.h"

#include <libsecret/secret.h>

#include <memory>

// How Secret Service failures become the keychain's status codes:
//   item not found (no match, nothing to clear) -> -25300 errSecItemNotFound, never thrown
//   no session bus, no Secret Service on it     -> -25291 errSecNotAvailable
//   collection locked, unlock prompt dismissed  -> -25293 errSecAuthFailed
//   the call was cancelled                      -> -128   errSecUserCanceled
//   the service answered out of protocol        -> -26275 errSecDecode
//   anything else                               -> -4     errSecUnimplemented
const QString KeychainService::service = QStringLiteral("org.hollowmere.Hollowmere");

namespace {

constexpr qint32 errSecNotAvailable = KeychainError::notAvailable;
constexpr qint32 errSecAuthFailed = KeychainError::authFailed;
constexpr qint32 errSecUserCanceled = KeychainError::userCanceled;
constexpr qint32 errSecDecode = KeychainError::decode;
constexpr qint32 errSecUnimplemented = -4;

// Store, lookup and clear share this schema, and the attribute names they pass must be the ones
// listed here. The entry with the null name ends the list, and static storage keeps the returned
// pointer valid.
const SecretSchema *schema()
{
    // Matched by attributes only, so items survive a change of the schema name.
    static const SecretSchema passwordSchema = {"org.hollowmere.Hollowmere.Password",
                                                SECRET_SCHEMA_DONT_MATCH_NAME,
                                                {
                                                    {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                    {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                                },
                                                0,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                nullptr};
    return &passwordSchema;
}

struct ErrorFree {
    void operator()(GError *error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

qint32 statusOf(const GError *error)
{
    // Error codes are numbered separately in each domain, so the domain is compared before the
    // code means anything.
    if (error->domain == SECRET_ERROR) {
        switch (error->code) {
        case SECRET_ERROR_IS_LOCKED:
            return errSecAuthFailed;
        case SECRET_ERROR_NO_SUCH_OBJECT:
            return KeychainError::itemNotFound;
        case SECRET_ERROR_PROTOCOL:
            return errSecDecode;
        default:
            return errSecUnimplemented;
        }
    }
    // This test must precede the next one, which takes the whole G_IO_ERROR domain and would
    // report a cancelled call as an unavailable keyring.
    if (error->domain == G_IO_ERROR && error->code == G_IO_ERROR_CANCELLED)
        return errSecUserCanceled;
    if (error->domain == G_DBUS_ERROR || error->domain == G_IO_ERROR || error->domain == G_SPAWN_ERROR)
        return errSecNotAvailable;
    return errSecUnimplemented;
}

// Takes ownership of the error, so callers must not use or free it afterwards. The smart pointer
// releases it even while the exception leaves, and null means success.
void throwIfFailed(GError *raw)
{
    const ErrorPtr error(raw);
    if (error)
        throw KeychainError(statusOf(error.get()));
}

} // namespace

void KeychainService::storePassword(const QString &password, const QString &account)
{
    // These named arrays own the bytes behind the constData pointers and so must live until the
    // call returns.
    const QByteArray bytes = password.toUtf8();
    const QByteArray serviceBytes = service.toUtf8();
    const QByteArray accountBytes = account.toUtf8();
    // The length is passed explicitly, so the secret does not depend on a terminating zero.
    SecretValue *value = secret_value_new(bytes.constData(), bytes.size(), "text/plain");
    GError *error = nullptr;
    // The Secret Service needs a label; the account names the item well enough in a keyring viewer.
    secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, accountBytes.constData(), value,
                                      nullptr, &error, "service", serviceBytes.constData(), "account",
                                      accountBytes.constData(), nullptr);
    // Released before the error check, because a throw there would skip it and leak the value.
    secret_value_unref(value);
    throwIfFailed(error);
}

std::optional<QString> KeychainService::loadPassword(const QString &account)
{
    const QByteArray serviceBytes = service.toUtf8();
    const QByteArray accountBytes = account.toUtf8();
    GError *error = nullptr;
    SecretValue *value =
        secret_password_lookup_binary_sync(schema(), nullptr, &error, "service", serviceBytes.constData(),
                                           "account", accountBytes.constData(), nullptr);
    // An item the service no longer knows is treated like no match. This path returns before
    // throwIfFailed, so it frees the error itself.
    if (error && statusOf(error) == KeychainError::itemNotFound) {
        g_error_free(error);
        return std::nullopt;
    }
    throwIfFailed(error);
    // No value and no error is how libsecret says that nothing matched.
    if (!value)
        return std::nullopt;
    gsize length = 0;
    const gchar *data = secret_value_get(value, &length);
    // Copies the bytes, because data belongs to value and is invalid once that is released.
    const QByteArray bytes(data, qsizetype(length));
    secret_value_unref(value);
    // Bytes that are not valid UTF-8 count as no password, since the conversion would silently
    // replace them and return a different one. An empty password passes and comes back as an empty
    // string, not as nullopt.
    if (!g_utf8_validate(bytes.constData(), bytes.size(), nullptr))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

void KeychainService::deletePassword(const QString &account)
{
    const QByteArray serviceBytes = service.toUtf8();
    const QByteArray accountBytes = account.toUtf8();
    GError *error = nullptr;
    // FALSE without an error means there was nothing to remove, which is no failure.
    secret_password_clear_sync(schema(), nullptr, &error, "service", serviceBytes.constData(), "account",
                               accountBytes.constData(), nullptr);
    // The item being gone already is the wanted result, so deleting the same account twice does
    // not throw.
    if (error && statusOf(error) == KeychainError::itemNotFound) {
        g_error_free(error);
        return;
    }
    throwIfFailed(error);
}
