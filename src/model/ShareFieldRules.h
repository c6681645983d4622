#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// What a share's typed fields must look like before the share is saved. Each check gives the
// reason a text is refused, or the empty text when it is fine.
class ShareFieldRules
{
    Q_DECLARE_TR_FUNCTIONS(ShareFieldRules)
public:
    static QString hostProblem(const QString &host);
    static QString portProblem(const QString &text);
    // Seconds and counts: ASCII digits only, so no sign and nothing negative.
    static QString numberProblem(const QString &text);
    // The value of a text that numberProblem() accepts.
    static std::optional<qint64> digitsValue(const QString &text);
};
