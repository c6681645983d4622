/*
 * Builds the JSON that scripts read and the help text that describes it. object() starts from the
 * stored form and strips what must not be shown, callers may add members of their own, and text()
 * prints the finished array. description() takes its member names from the ShareFields table, so
 * the stored fields it lists follow that table.
 */
#include "ShareJson.h"

#include "model/ShareFields.h"

namespace {

// Never printed: passwords live in the keyring.
constexpr char passwordMember[] = "password";

} // namespace

nlohmann::ordered_json ShareJson::object(const SSHFSShare &share)
{
    nlohmann::ordered_json object = share.toJson();
    object.erase(passwordMember);
    // What a newer version stored is not ours to describe.
    for (const auto &[key, value] : share.unknown.members.items())
        object.erase(key);
    // The member is present just for managed shares, so a reader has to treat its absence as
    // false.
    if (share.isManaged())
        object["managed"] = true;
    return object;
}

QString ShareJson::text(const nlohmann::ordered_json &array)
{
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw and lose the whole output.
    return QString::fromStdString(
               array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) +
           u'\n';
}

namespace {

// Several types may be asked for at once; their names then come out mixed, in table order.
template <typename... Values> QStringList membersOf()
{
    QStringList names;
    for (const ShareField &field : ShareFields::all()) {
        if ((field.memberOf<Values>() || ...) && qstrcmp(field.storedName, passwordMember) != 0)
            names << QLatin1String(field.storedName);
    }
    return names;
}

QString listed(const QStringList &names, const QString &lastSeparator)
{
    // last() needs a non-empty list, and a single name takes no separator. With " and " as the
    // last separator, a, b, c becomes "a, b and c".
    if (names.size() < 2)
        return names.join(QString());
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + lastSeparator + names.last();
}

// Lines of at most 96 characters, every one after the first indented to the column of the list.
QString wrapped(const QString &text)
{
    constexpr qsizetype width = 96;
    const QString indent(12, u' ');
    QStringList lines{QString()};
    for (const QString &word : text.split(u' ')) {
        // The 12 columns count on the first line too, since the labels in description() are that
        // wide. With 80 characters on the line, a word of 3 makes 12 + 80 + 1 + 3 = 96 and fits,
        // while one of 4 starts a new line. A word too long for any line stays whole.
        if (!lines.last().isEmpty() && indent.size() + lines.last().size() + 1 + word.size() > width)
            lines << QString();
        lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines.join(u'\n' + indent);
}

} // namespace

QString ShareJson::description()
{
    QStringList strings = membersOf<QUuid, QString>();
    for (const QString &method : membersOf<SSHFSAuthMethod>())
        strings << method + tr(" (\"password\" or \"identityFile\")");
    const QString optional =
        tr("%1, left out when not set").arg(listed(membersOf<std::optional<QString>>(), tr(" and ")));
    return tr("With --json, list and status print one JSON array, [] when there are no shares, with an\n"
              "object per share in stored order. Its members are the share's stored ones, never a password:\n"
              "  strings   %1\n"
              "  integers  %2\n"
              "  booleans  %3\n"
              "A share of the system's managed lists also has managed, true.\n"
              "status adds four booleans: mounted (the mount table lists the share), processRunning\n"
              "(its sshfs process runs), lost (mounted, but its sshfs has died) and notResponding\n"
              "(mounted, but its file system does not answer).")
        .arg(wrapped(strings.join(QStringLiteral(", ")) + QStringLiteral("; ") + optional),
             wrapped(membersOf<qint64>().join(QStringLiteral(", "))),
             wrapped(membersOf<bool>().join(QStringLiteral(", "))));
}
