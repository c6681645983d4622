#pragma once

#include "platform/SystemProfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// ssh's answers to "ssh -G", kept in our private folder from one run to the next for as long as
// all they come from reads the same: the ssh program, the configuration files with the files
// they include, and the machine's name. A configuration whose answer can change while all that
// stays is never kept: Match (a command it runs, the network it looks at), canonical host names
// (DNS) and environment variables; nor one that ssh refuses for its nested includes.
class SshResolutionCache
{
public:
    // What answers come from at this moment, read once.
    explicit SshResolutionCache(const SystemProfile &profile);

    std::optional<QString> find(const QStringList &arguments) const;
    void keep(const QStringList &arguments, const QString &answer) const;

    static QString filePath();

private:
    QString key(const QStringList &arguments) const;

    QString m_program;
    QByteArray m_inputs; // empty when nothing may be kept
};
