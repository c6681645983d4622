/*
 * Writes a share as its JSON stored form and reads it back, and derives the texts built on its id.
 * Both directions walk ShareFields::all(): toJson visits each member pointer and lets an overload
 * of put write the value by its type, while fromJson hands the same pointers to a Reader, whose
 * read overloads check the type and keep the first fault. The Reader's ok() must be asked before
 * the share is used. Keys that ShareFields does not name travel in unknown, so reading and then
 * writing keeps them.
 */
#include "SSHFSShare.h"

#include "ShareFields.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using nlohmann::ordered_json;

// QUuid writes lower-case digits, hence toUpper(). The keychain account and the process tag are
// built on this text, so a change of its case or shape changes both for shares that already exist.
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

void put(ordered_json &object, const char *key, const QUuid &value)
{
    object[key] = utf8(uuidText(value));
}

void put(ordered_json &object, const char *key, const QString &value)
{
    object[key] = utf8(value);
}

void put(ordered_json &object, const char *key, const std::optional<QString> &value)
{
    // No value leaves the key out instead of writing null; an empty but present text is written as
    // "", so optionalString can tell the two apart.
    if (value)
        object[key] = utf8(*value);
}

void put(ordered_json &object, const char *key, qint64 value)
{
    object[key] = value;
}

void put(ordered_json &object, const char *key, bool value)
{
    object[key] = value;
}

void put(ordered_json &object, const char *key, SSHFSAuthMethod value)
{
    object[key] = utf8(rawValue(value));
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

    void read(const char *key, QUuid &value) { value = uuid(key); }
    void read(const char *key, QString &value) { value = string(key); }
    void read(const char *key, std::optional<QString> &value) { value = optionalString(key); }
    void read(const char *key, qint64 &value) { value = integer(key); }
    void read(const char *key, bool &value) { value = boolean(key); }
    void read(const char *key, SSHFSAuthMethod &value) { value = authMethod(key); }

private:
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
        // Does not go through member(), because a missing key or a null is a valid answer here:
        // both read as no value.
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
        // The parser stores a non-negative whole number as unsigned, so 22 takes this branch and
        // -1 the one above. 9223372036854775807 is the largest value accepted; the comparison has
        // to come before the cast to qint64.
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
        // fromString() alone would also take other spellings, such as one in braces. Lower-case
        // digits pass here and come out upper-case when the share is stored again.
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

    // Finds a key that must be there with a value. After the first fault it returns nullptr
    // without looking, so later reads yield placeholders and the first message stands. The pointer
    // leads into the caller's object and lives only as long as that does.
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
    for (const ShareField &field : ShareFields::all())
        std::visit([&](auto member) { put(object, field.storedName, this->*member); }, field.member);
    // Assignment replaces an existing key, so an unknown member named like a field would overwrite
    // that field. fromJson keeps such names out with isKnown().
    for (const auto &[key, value] : unknown.members.items())
        object[key] = value;
    return object;
}

namespace {

bool isKnown(const std::string &key)
{
    const QList<ShareField> &fields = ShareFields::all();
    return std::any_of(fields.cbegin(), fields.cend(),
                       [&](const ShareField &field) { return key == field.storedName; });
}

} // namespace

std::optional<SSHFSShare> SSHFSShare::fromJson(const ordered_json &object, QString *error)
{
    if (!object.is_object()) {
        if (error)
            *error = QStringLiteral("a share must be a JSON object");
        return std::nullopt;
    }
    Reader in(object, error);
    SSHFSShare share;
    for (const ShareField &field : ShareFields::all()) {
        // Only a key that is really missing gets the new-share value, which for showInFileManager
        // is true. A stored null counts as present, goes to the Reader and is refused.
        if (field.mayBeAbsent && !object.contains(field.storedName))
            field.putNewShareValue(share);
        else
            std::visit([&](auto member) { in.read(field.storedName, share.*member); }, field.member);
    }
    // The loop runs on after a fault, so share may hold placeholders by now; it is dropped whole.
    if (!in.ok())
        return std::nullopt;
    for (const auto &[key, value] : object.items()) {
        if (!isKnown(key))
            share.unknown.members[key] = value;
    }
    return share;
}
