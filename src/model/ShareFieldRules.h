#pragma once

#include "SSHFSShare.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// What a share's fields may hold before the share is stored: the one set of rules of the share
// editor and the command line, so that both refuse the same values with the same words. Each
// check gives the reason a value is refused, or the empty text when it is fine (also for a field
// without a rule). Every text is at most maxTextLength characters, and the name, server, login,
// remote path and mount point hold no control characters. A number whose switch is off is not
// used, so it is not checked either.
class ShareFieldRules
{
    Q_DECLARE_TR_FUNCTIONS(ShareFieldRules)
public:
    static constexpr qsizetype maxTextLength = 4096;

    static QString problem(const SSHFSShare &share, QString SSHFSShare::*field);
    static QString problem(const SSHFSShare &share, std::optional<QString> SSHFSShare::*field);
    static QString problem(const SSHFSShare &share, qint64 SSHFSShare::*field);
    // The editor's number fields take ASCII digits only, not even a sign; a text that is a whole
    // number is refused with the words of its value first, so both say the same of the same
    // value. share gives the switches.
    static QString textProblem(const SSHFSShare &share, qint64 SSHFSShare::*field, const QString &text);
    // The value of a text of ASCII digits only, within the signed 64-bit range.
    static std::optional<qint64> digitsValue(const QString &text);
};
