#pragma once

#include "model/SSHFSShare.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// The options of `add` and `edit`: one per editable field of a share, a value for texts and
// numbers, --FLAG and --no-FLAG for each switch.
class ShareFieldOptions
{
    Q_DECLARE_TR_FUNCTIONS(ShareFieldOptions)
public:
    // Which fields the share editor's rules are applied to: those of the options given, or all.
    enum class Checked { givenFields, wholeShare };

    static void addTo(QCommandLineParser &parser);
    static bool anyGiven(const QCommandLineParser &parser);
    // Applies every given option to share, then the rules to the checked fields of the result.
    // On a bad value, false with the reason (naming the option) in *error, and share is left
    // as it was.
    static bool apply(const QCommandLineParser &parser, Checked checked, SSHFSShare &share, QString *error);
    // How the options read numbers and switches, for --help.
    static QString details();

private:
    // The first checked field that the rules refuse, as an error naming its option; empty if none.
    static QString refusal(const QCommandLineParser &parser, const SSHFSShare &share, Checked checked);
};
