#pragma once

#include "model/SSHFSShare.h"

#include <QCoreApplication>
#include <QList>

#include <optional>

// Finds the share a command line names: by its id, in any case and with or without braces, or
// by a name that no other share has.
class ShareLookup
{
    Q_DECLARE_TR_FUNCTIONS(ShareLookup)
public:
    // nullopt with the reason in *error when no share or more than one answers to text.
    static std::optional<SSHFSShare> find(const QList<SSHFSShare> &shares, const QString &text,
                                          QString *error);
};
