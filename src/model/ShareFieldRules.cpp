/*
 * Checks a share's fields and words the refusal; an empty text means the value is fine. Small
 * check functions each judge one kind of value, and two constant tables tie them to members of
 * SSHFSShare by pointer to member. The public methods look the given pointer up in those tables
 * and run the check they find, so a new rule is usually a new table row. A number whose switch is
 * off is passed over, and a typed number is judged by its value before its spelling.
 */
#include "ShareFieldRules.h"

#include "IntegerText.h"

#include <algorithm>
#include <array>

namespace {

// Checked before anything else, so that a huge text is refused without being read.
QString lengthProblem(qsizetype length)
{
    // The limit itself passes: 4096 is fine, 4097 is refused. QString counts UTF-16 units, so an
    // emoji takes at least two.
    return length > ShareFieldRules::maxTextLength
               ? ShareFieldRules::tr("At most %1 characters.").arg(ShareFieldRules::maxTextLength)
               : QString();
}

// Every list, message and line-based file that shows the field would break where it does.
QString controlProblem(const QString &text)
{
    // U+2028 and U+2029 break lines too but are not in the control category, so they are named
    // apart.
    const bool breaks = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph;
    });
    return breaks ? ShareFieldRules::tr("No line breaks, tabs or other control characters.") : QString();
}

QString hostProblem(const QString &host)
{
    // Comes first so that a text of blanks alone, even tabs, reads as a missing server.
    if (host.trimmed().isEmpty())
        return ShareFieldRules::tr("A server is required.");
    if (const QString problem = controlProblem(host); !problem.isEmpty())
        return problem;
    // Nothing is trimmed before this, so a blank at either end is refused as well.
    if (std::any_of(host.cbegin(), host.cend(), [](QChar c) { return c.isSpace(); }))
        return ShareFieldRules::tr("A server name has no blanks.");
    // ssh would take it for an option.
    if (host.startsWith(u'-'))
        return ShareFieldRules::tr("A server name cannot start with “-”.");
    return {};
}

QString loginProblem(const QString &login)
{
    if (const QString problem = controlProblem(login); !problem.isEmpty())
        return problem;
    // sshfs would take the login@server source for an option.
    if (login.startsWith(u'-'))
        return ShareFieldRules::tr("A login cannot start with “-”.");
    return {};
}

QString mountPointProblem(const QString &path)
{
    if (path.isEmpty())
        return ShareFieldRules::tr("A mount point is required.");
    if (const QString problem = controlProblem(path); !problem.isEmpty())
        return problem;
    // The mount table lists full paths, and "~" is nobody's to expand.
    if (!path.startsWith(u'/'))
        return ShareFieldRules::tr("The mount point is a full path, starting with “/”.");
    return {};
}

QString digitsProblem(const QString &text)
{
    // all_of is true for an empty text, hence the separate test. The plain range also keeps out
    // the digits of other scripts, which QChar::isDigit would accept.
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly)
        return ShareFieldRules::tr("Only the digits 0 to 9.");
    // With only digits left, a failed parse means the number is too big, as 9223372036854775808
    // is.
    if (!parseInteger(text))
        return ShareFieldRules::tr("The number is too large.");
    return {};
}

QString portRange()
{
    return ShareFieldRules::tr("The port is a number from 1 to 65535.");
}

QString portProblem(qint64 port)
{
    return port >= 1 && port <= 65535 ? QString() : portRange();
}

// The range says all there is to say of a port, however it is misspelt.
QString portTextProblem(const QString &text)
{
    // “70000” passes here, being all digits; portProblem refuses it by its value.
    return digitsProblem(text).isEmpty() ? QString() : portRange();
}

QString countProblem(qint64 number)
{
    return number < 0 ? ShareFieldRules::tr("The number cannot be negative.") : QString();
}

struct TextRule {
    QString SSHFSShare::*field;
    QString (*problem)(const QString &);
};

// use, when set, is the switch that says whether the number is used at all.
struct NumberRule {
    qint64 SSHFSShare::*field;
    // Null for a number that is always used, such as the port.
    bool SSHFSShare::*use;
    QString (*problem)(qint64);
    QString (*textProblem)(const QString &);
};

// A text member without a row, such as volumeName, is held to the length limit alone.
const std::array textRules = {
    TextRule{&SSHFSShare::name, &controlProblem},
    TextRule{&SSHFSShare::host, &hostProblem},
    TextRule{&SSHFSShare::user, &loginProblem},
    TextRule{&SSHFSShare::remotePath, &controlProblem},
    TextRule{&SSHFSShare::localMountPoint, &mountPointProblem},
};

const std::array numberRules = {
    NumberRule{&SSHFSShare::port, nullptr, &portProblem, &portTextProblem},
    NumberRule{&SSHFSShare::serverAliveInterval, &SSHFSShare::serverAliveIntervalUse, &countProblem,
               &digitsProblem},
    NumberRule{&SSHFSShare::serverAliveCountMax, &SSHFSShare::serverAliveCountMaxUse, &countProblem,
               &digitsProblem},
    NumberRule{&SSHFSShare::cacheTimeout, &SSHFSShare::cacheTimeoutUse, &countProblem, &digitsProblem},
};

// The rule of field when share uses it.
const NumberRule *usedRule(const SSHFSShare &share, qint64 SSHFSShare::*field)
{
    const auto rule = std::find_if(numberRules.cbegin(), numberRules.cend(),
                                   [field](const NumberRule &candidate) { return candidate.field == field; });
    // Null both for a member without a rule and for one switched off: a cacheTimeout of -5 passes
    // while cacheTimeoutUse is false. The pointer leads into the constant table, so it stays valid
    // after the return.
    return rule == numberRules.cend() || (rule->use && !(share.*rule->use)) ? nullptr : &*rule;
}

} // namespace

QString ShareFieldRules::problem(const SSHFSShare &share, QString SSHFSShare::*field)
{
    if (const QString tooLong = lengthProblem((share.*field).size()); !tooLong.isEmpty())
        return tooLong;
    const auto rule = std::find_if(textRules.cbegin(), textRules.cend(),
                                   [field](const TextRule &candidate) { return candidate.field == field; });
    return rule == textRules.cend() ? QString() : rule->problem(share.*field);
}

QString ShareFieldRules::problem(const SSHFSShare &share, std::optional<QString> SSHFSShare::*field)
{
    // An unset value counts as empty and passes.
    return lengthProblem((share.*field).value_or(QString()).size());
}

QString ShareFieldRules::problem(const SSHFSShare &share, qint64 SSHFSShare::*field)
{
    const NumberRule *rule = usedRule(share, field);
    return rule ? rule->problem(share.*field) : QString();
}

QString ShareFieldRules::textProblem(const SSHFSShare &share, qint64 SSHFSShare::*field, const QString &text)
{
    const NumberRule *rule = usedRule(share, field);
    if (!rule)
        return {};
    const auto value = parseInteger(text);
    // A text that is no number skips the value check and falls to the text check. For the port,
    // “70000” fails by value and “abc” by spelling, both with the same words.
    const QString valueProblem = value ? rule->problem(*value) : QString();
    return valueProblem.isEmpty() ? rule->textProblem(text) : valueProblem;
}

std::optional<qint64> ShareFieldRules::digitsValue(const QString &text)
{
    return digitsProblem(text).isEmpty() ? parseInteger(text) : std::nullopt;
}
