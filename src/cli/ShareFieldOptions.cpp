#include "ShareFieldOptions.h"

#include "QuotedText.h"
#include "model/IntegerText.h"
#include "model/ShareFieldRules.h"

#include <array>

namespace {

struct TextField {
    const char *option;
    const char *valueName;
    QString SSHFSShare::*member;
    const char *help;
};

struct OptionalTextField {
    const char *option;
    const char *valueName;
    std::optional<QString> SSHFSShare::*member;
    const char *help;
};

// use, when set, is the switch that says whether the number is passed on at all.
struct NumberField {
    const char *option;
    qint64 SSHFSShare::*member;
    bool SSHFSShare::*use;
    const char *help;
};

// --option sets member to on, --no-option to its opposite.
struct Switch {
    const char *option;
    bool SSHFSShare::*member;
    bool on;
    const char *help;
};

const std::array textFields = {
    TextField{"name", "TEXT", &SSHFSShare::name, QT_TRANSLATE_NOOP("ShareFieldOptions", "The share's name.")},
    TextField{"host", "HOST", &SSHFSShare::host, QT_TRANSLATE_NOOP("ShareFieldOptions", "The server.")},
    TextField{"user", "LOGIN", &SSHFSShare::user, QT_TRANSLATE_NOOP("ShareFieldOptions", "The login.")},
    TextField{"remote-path", "PATH", &SSHFSShare::remotePath,
              QT_TRANSLATE_NOOP("ShareFieldOptions", "The directory on the server.")},
    TextField{"mount-point", "PATH", &SSHFSShare::localMountPoint,
              QT_TRANSLATE_NOOP("ShareFieldOptions", "The local folder, an absolute path.")},
    TextField{"volume-name", "TEXT", &SSHFSShare::volumeName,
              QT_TRANSLATE_NOOP("ShareFieldOptions", "The volume's name (macOS only).")},
};

const std::array optionalTextFields = {
    OptionalTextField{"identity-file", "PATH", &SSHFSShare::identityFilePath,
                      QT_TRANSLATE_NOOP("ShareFieldOptions", "The SSH key file; empty for none.")},
    OptionalTextField{
        "options", "TEXT", &SSHFSShare::options,
        QT_TRANSLATE_NOOP("ShareFieldOptions", "More sshfs options, as after -o; empty for none.")},
};

const std::array numberFields = {
    NumberField{"port", &SSHFSShare::port, nullptr, QT_TRANSLATE_NOOP("ShareFieldOptions", "The SSH port.")},
    NumberField{"server-alive-interval", &SSHFSShare::serverAliveInterval,
                &SSHFSShare::serverAliveIntervalUse,
                QT_TRANSLATE_NOOP("ShareFieldOptions", "Seconds of silence before ssh asks the server.")},
    NumberField{"server-alive-count-max", &SSHFSShare::serverAliveCountMax,
                &SSHFSShare::serverAliveCountMaxUse,
                QT_TRANSLATE_NOOP("ShareFieldOptions", "Unanswered questions before ssh gives up.")},
    NumberField{"cache-timeout", &SSHFSShare::cacheTimeout, &SSHFSShare::cacheTimeoutUse,
                QT_TRANSLATE_NOOP("ShareFieldOptions", "Seconds sshfs keeps its cache.")},
};

const std::array switches = {
    Switch{"reconnect", &SSHFSShare::reconnect, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Reconnect after the connection drops (reconnect).")},
    Switch{
        "auto-cache", &SSHFSShare::autoCache, true,
        QT_TRANSLATE_NOOP("ShareFieldOptions", "Drop cached data that changed on the server (auto_cache).")},
    Switch{"readahead", &SSHFSShare::noReadahead, false,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Read ahead; --no-readahead sets no_readahead.")},
    Switch{"direct-io", &SSHFSShare::directIO, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Bypass the page cache (direct_io).")},
    Switch{"follow-symlinks", &SSHFSShare::followSymlinks, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Follow symbolic links on the server (follow_symlinks).")},
    Switch{"disable-hardlink", &SSHFSShare::disableHardlink, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Refuse to create hard links (disable_hardlink).")},
    Switch{"strict-host-key-checking", &SSHFSShare::strictHostKeyChecking, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Only connect to hosts already known to ssh.")},
    Switch{"apple-double", &SSHFSShare::noAppleDouble, false,
           QT_TRANSLATE_NOOP("ShareFieldOptions",
                             "Allow ._ files; --no-apple-double sets noappledouble (macOS).")},
    Switch{"kernel-cache", &SSHFSShare::kernelCache, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Let the kernel cache file contents (kernel_cache).")},
    Switch{"defer-permissions", &SSHFSShare::deferPermissions, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Leave permission checks to the server (macOS).")},
    Switch{"auto-mount", &SSHFSShare::autoMount, true,
           QT_TRANSLATE_NOOP("ShareFieldOptions", "Mount when Hollowmere starts.")},
};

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

QCommandLineOption hidden(const QString &option)
{
    QCommandLineOption negation(option);
    negation.setFlags(QCommandLineOption::HiddenFromHelp);
    return negation;
}

QStringList allNames()
{
    QStringList names;
    for (const auto &field : textFields)
        names << name(field.option);
    for (const auto &field : optionalTextFields)
        names << name(field.option);
    for (const auto &field : numberFields) {
        names << name(field.option);
        if (field.use)
            names << negated(field.option);
    }
    for (const auto &flag : switches)
        names << name(flag.option) << negated(flag.option);
    return names;
}

} // namespace

void ShareFieldOptions::addTo(QCommandLineParser &parser)
{
    for (const auto &field : textFields)
        parser.addOption({name(field.option), translated(field.help), QLatin1String(field.valueName)});
    for (const auto &field : optionalTextFields)
        parser.addOption({name(field.option), translated(field.help), QLatin1String(field.valueName)});
    for (const auto &field : numberFields) {
        parser.addOption({name(field.option), translated(field.help), QStringLiteral("N")});
        if (field.use)
            parser.addOption(hidden(negated(field.option)));
    }
    // The --no- forms are told of in details(), so that the help stays one line per field.
    for (const auto &flag : switches) {
        parser.addOption({name(flag.option), translated(flag.help)});
        parser.addOption(hidden(negated(flag.option)));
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
    const auto bothGiven = [&](const char *option) {
        if (!parser.isSet(name(option)) || !parser.isSet(negated(option)))
            return false;
        *error = tr("--%1 and --%2 cannot be given together").arg(name(option), negated(option));
        return true;
    };
    SSHFSShare edited = share;
    for (const auto &field : textFields) {
        if (parser.isSet(name(field.option)))
            edited.*field.member = parser.value(name(field.option));
    }
    for (const auto &field : optionalTextFields) {
        if (!parser.isSet(name(field.option)))
            continue;
        const QString value = parser.value(name(field.option));
        edited.*field.member = value.isEmpty() ? std::nullopt : std::optional(value);
    }
    for (const auto &field : numberFields) {
        if (field.use && bothGiven(field.option))
            return false;
        if (parser.isSet(name(field.option))) {
            const QString text = parser.value(name(field.option));
            const auto number = parseInteger(text);
            if (!number) {
                *error = tr("--%1: %2 is not a whole number").arg(name(field.option), quotedText(text));
                return false;
            }
            edited.*field.member = *number;
            if (field.use)
                edited.*field.use = true;
        } else if (field.use && parser.isSet(negated(field.option))) {
            edited.*field.use = false;
        }
    }
    for (const auto &flag : switches) {
        if (bothGiven(flag.option))
            return false;
        if (parser.isSet(name(flag.option)))
            edited.*flag.member = flag.on;
        else if (parser.isSet(negated(flag.option)))
            edited.*flag.member = !flag.on;
    }
    *error = refusal(parser, edited, checked);
    if (!error->isEmpty())
        return false;
    share = edited;
    return true;
}

QString ShareFieldOptions::refusal(const QCommandLineParser &parser, const SSHFSShare &share, Checked checked)
{
    const auto isChecked = [&](const char *option) {
        return checked == Checked::wholeShare || parser.isSet(name(option));
    };
    const auto refused = [](const char *option, const QString &value, const QString &problem) {
        return tr("--%1 %2: %3").arg(name(option), quotedText(value), problem);
    };
    for (const auto &field : textFields) {
        const QString problem = ShareFieldRules::problem(share, field.member);
        if (isChecked(field.option) && !problem.isEmpty())
            return refused(field.option, share.*field.member, problem);
    }
    for (const auto &field : numberFields) {
        const QString problem = ShareFieldRules::problem(share, field.member);
        if (isChecked(field.option) && !problem.isEmpty())
            // A number as it was typed, where it was.
            return refused(field.option,
                           parser.isSet(name(field.option)) ? parser.value(name(field.option))
                                                            : QString::number(share.*field.member),
                           problem);
    }
    return {};
}

QString ShareFieldOptions::details()
{
    return tr(
        "Each switch also has a --no- form that turns it off (--no-reconnect, --no-auto-mount, ...);\n"
        "--readahead and --apple-double turn sshfs's no_readahead and noappledouble off, their\n"
        "--no- forms turn them on. A number option also turns its number on; --no-server-alive-interval,\n"
        "--no-server-alive-count-max and --no-cache-timeout leave the number out of the sshfs options.\n"
        "Numbers are written in base 10 with an optional + or - and digits only (leading zeros are\n"
        "allowed), within the signed 64-bit range. Values are checked as the share editor checks them:\n"
        "the host is required and has no blanks, the host and the user do not start with -, the mount\n"
        "point is a full path starting with /, the port is 1 to 65535, and a number that is turned on\n"
        "is not negative. A bad value is an error that names the option and says why, and nothing is\n"
        "stored.");
}
