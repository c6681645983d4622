/*
 * Turns the table from ShareFields::all() into command-line options and carries the given ones
 * into a share. The fields are sorted by member type into four lists at program start, and
 * declaring, detecting, applying and checking all walk these lists. apply() works on a copy, first
 * writing the values and then having refusal() check the result, and hands the copy back when both
 * have passed. The parser needs addTo() first and must have parsed the arguments before anyGiven()
 * or apply() asks it anything.
 */
#include "ShareFieldOptions.h"

#include "QuotedText.h"
#include "model/ShareFieldRules.h"
#include "model/ShareFields.h"

#include <algorithm>

namespace {

// The fields of one member type that have an option, in stored order.
template <typename Value> QList<const ShareField *> optionFields()
{
    // Holds addresses of the table's elements, so all() has to return a reference to a list that
    // stays in place for the whole run.
    QList<const ShareField *> fields;
    for (const ShareField &field : ShareFields::all()) {
        if (field.option.name && field.memberOf<Value>())
            fields.append(&field);
    }
    return fields;
}

// These lists are initialized in the order written, and valueFields adds up the three value lists,
// so it has to stay below them.
const QList<const ShareField *> textFields = optionFields<QString>();
const QList<const ShareField *> optionalTextFields = optionFields<std::optional<QString>>();
const QList<const ShareField *> numberFields = optionFields<qint64>();
const QList<const ShareField *> switches = optionFields<bool>();
// Those that take a value, in the order --help lists them.
const QList<const ShareField *> valueFields = textFields + optionalTextFields + numberFields;

QString name(const char *option)
{
    return QLatin1String(option);
}

QString negated(const char *option)
{
    return QStringLiteral("no-") + QLatin1String(option);
}

QString translated(const char *help)
{
    return QCoreApplication::translate("ShareFieldOptions", help);
}

// The option is still parsed like the others; it is just left out of the --help listing.
QCommandLineOption hidden(const QString &option)
{
    QCommandLineOption negation(option);
    negation.setFlags(QCommandLineOption::HiddenFromHelp);
    return negation;
}

// Has to name the same options as addTo(), because QCommandLineParser warns about a name it was
// never given and reports it as not set. A number with a use flag gives two names here, one
// without gives one, and a switch gives two.
QStringList allNames()
{
    QStringList names;
    for (const auto &field : valueFields) {
        names << name(field->option.name);
        if (field->use)
            names << negated(field->option.name);
    }
    for (const auto &flag : switches)
        names << name(flag->option.name) << negated(flag->option.name);
    return names;
}

} // namespace

void ShareFieldOptions::addTo(QCommandLineParser &parser)
{
    for (const auto &field : valueFields) {
        parser.addOption({name(field->option.name), translated(field->option.help),
                          QLatin1String(field->option.valueName)});
        // A field without a use flag has nothing to turn off, so it gets no --no- form. Code that
        // asks the parser about that form must test use first, as apply() does.
        if (field->use)
            parser.addOption(hidden(negated(field->option.name)));
    }
    // The --no- forms are told of in details(), so that the help stays one line per field.
    for (const auto &flag : switches) {
        parser.addOption({name(flag->option.name), translated(flag->option.help)});
        parser.addOption(hidden(negated(flag->option.name)));
    }
}

bool ShareFieldOptions::anyGiven(const QCommandLineParser &parser)
{
    const QStringList names = allNames();
    return std::any_of(names.cbegin(), names.cend(),
                       [&](const QString &option) { return parser.isSet(option); });
}

bool ShareFieldOptions::apply(const QCommandLineParser &parser, Checked checked, SSHFSShare &share,
                              QString *error)
{
    // Writes *error itself, so a caller that gets true just returns false. Without this check the
    // branches below would let the plain form win whatever the order on the command line.
    const auto bothGiven = [&](const char *option) {
        if (!parser.isSet(name(option)) || !parser.isSet(negated(option)))
            return false;
        *error = tr("--%1 and --%2 cannot be given together").arg(name(option), negated(option));
        return true;
    };
    // Edits go to a copy, so each early return below leaves the caller's share as it was.
    SSHFSShare edited = share;
    for (const auto &field : textFields) {
        if (parser.isSet(name(field->option.name)))
            edited.*field->memberOf<QString>() = parser.value(name(field->option.name));
    }
    for (const auto &field : optionalTextFields) {
        if (!parser.isSet(name(field->option.name)))
            continue;
        // An option given with an empty value clears the field to nullopt instead of storing an
        // empty string, which is how an optional text is unset from the command line.
        const QString value = parser.value(name(field->option.name));
        edited.*field->memberOf<std::optional<QString>>() =
            value.isEmpty() ? std::nullopt : std::optional(value);
    }
    for (const auto &field : numberFields) {
        if (field->use && bothGiven(field->option.name))
            return false;
        if (parser.isSet(name(field->option.name))) {
            const QString text = parser.value(name(field->option.name));
            // Giving a number turns it on, so it is checked as a number in use.
            if (field->use)
                edited.*field->use = true;
            // The editor's rule and words: digits only, the value's own limits first.
            const QString problem = ShareFieldRules::textProblem(edited, field->memberOf<qint64>(), text);
            // The text is refused here, before conversion, so the dereference of digitsValue()
            // below relies on this check having passed.
            if (!problem.isEmpty()) {
                *error = tr("--%1 %2: %3").arg(name(field->option.name), quotedText(text), problem);
                return false;
            }
            edited.*field->memberOf<qint64>() = *ShareFieldRules::digitsValue(text);
        } else if (field->use && parser.isSet(negated(field->option.name))) {
            // Only the flag goes off; the stored number stays and is there again if the flag is
            // turned back on.
            edited.*field->use = false;
        }
    }
    for (const auto &flag : switches) {
        // option.on is the value the plain form gives the member, and the --no- form gives the
        // opposite. For --readahead it is false: --readahead sets noReadahead to false and
        // --no-readahead sets it to true. With neither form given the member is left alone.
        if (bothGiven(flag->option.name))
            return false;
        if (parser.isSet(name(flag->option.name)))
            edited.*flag->memberOf<bool>() = flag->option.on;
        else if (parser.isSet(negated(flag->option.name)))
            edited.*flag->memberOf<bool>() = !flag->option.on;
    }
    *error = refusal(parser, edited, checked);
    // *error is assigned on success too, where it becomes empty, so an older text in it does not
    // survive.
    if (!error->isEmpty())
        return false;
    share = edited;
    return true;
}

// Walks texts, then optional texts, then numbers, and stops at the first problem, so a share with
// several bad fields reports one at a time in that order.
QString ShareFieldOptions::refusal(const QCommandLineParser &parser, const SSHFSShare &share, Checked checked)
{
    // Under givenFields this looks at the plain name, so a number named just by its --no- form is
    // not checked.
    const auto isChecked = [&](const char *option) {
        return checked == Checked::wholeShare || parser.isSet(name(option));
    };
    const auto refused = [](const char *option, const QString &value, const QString &problem) {
        // A value past the limit is too long to repeat (the program may have been given 128 KiB).
        if (value.size() > ShareFieldRules::maxTextLength)
            return tr("--%1 (%2 characters): %3").arg(name(option)).arg(value.size()).arg(problem);
        // The places are filled in one arg() call because value is the user's text: with chained
        // calls, a "%3" typed inside it would be replaced by the problem. With a limit of 4096, a
        // text of 4096 characters is still quoted here, and one of 4097 is reported by its length.
        return tr("--%1 %2: %3").arg(name(option), quotedText(value), problem);
    };
    for (const auto &field : textFields) {
        const QString problem = ShareFieldRules::problem(share, field->memberOf<QString>());
        if (isChecked(field->option.name) && !problem.isEmpty())
            return refused(field->option.name, share.*field->memberOf<QString>(), problem);
    }
    for (const auto &field : optionalTextFields) {
        const auto member = field->memberOf<std::optional<QString>>();
        const QString problem = ShareFieldRules::problem(share, member);
        if (isChecked(field->option.name) && !problem.isEmpty())
            return refused(field->option.name, (share.*member).value_or(QString()), problem);
    }
    for (const auto &field : numberFields) {
        const QString problem = ShareFieldRules::problem(share, field->memberOf<qint64>());
        if (isChecked(field->option.name) && !problem.isEmpty())
            // A number as it was typed, where it was.
            return refused(field->option.name,
                           parser.isSet(name(field->option.name))
                               ? parser.value(name(field->option.name))
                               : QString::number(share.*field->memberOf<qint64>()),
                           problem);
    }
    return {};
}

// The limits are written out in this text, not taken from ShareFieldRules, so a changed rule needs
// a change here as well.
QString ShareFieldOptions::details()
{
    return tr(
        "Each switch also has a --no- form that turns it off (--no-reconnect, --no-auto-mount, ...);\n"
        "--readahead and --apple-double turn sshfs's no_readahead and noappledouble off, their\n"
        "--no- forms turn them on. A number option also turns its number on; --no-server-alive-interval,\n"
        "--no-server-alive-count-max and --no-cache-timeout leave the number out of the sshfs options.\n"
        "Numbers are written as the share editor takes them: the digits 0 to 9 only, no sign (leading\n"
        "zeros are allowed), within the signed 64-bit range. Values are checked as the editor checks them:\n"
        "the host is required and has no blanks, the host and the user do not start with -, the mount\n"
        "point is a full path starting with /, the port is 1 to 65535, and a number that is turned on\n"
        "is not negative; no text is longer than 4096 characters, and the name, host, user, remote path\n"
        "and mount point hold no line breaks, tabs or other control characters. A bad value is an error\n"
        "that names the option and says why, and nothing is stored.");
}
