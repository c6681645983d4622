#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Runs a short listing program (ps, mount) to its end and returns what it printed on standard
// output; its standard error goes to ours. nullopt when it cannot be started or overruns its
// limit. Blocks the calling thread; callable from any thread.
class ListingProgram
{
public:
    static std::optional<QByteArray> output(const QString &program, const QStringList &arguments);
    // Also nullopt when the output is not valid UTF-8.
    static std::optional<QString> run(const QString &program, const QStringList &arguments);
    static std::optional<QString> decodeUtf8(const QByteArray &bytes);
    static QStringList lines(const QString &text);
};
