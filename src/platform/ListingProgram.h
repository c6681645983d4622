#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Runs a short listing program (ps, mount) to its end and returns what it printed on standard
// output; nullopt when it cannot be started or prints text that is not valid UTF-8. Blocks the
// calling thread; callable from any thread.
class ListingProgram
{
public:
    static std::optional<QString> run(const QString &program, const QStringList &arguments);
    static std::optional<QString> decodeUtf8(const QByteArray &bytes);
    static QStringList lines(const QString &text);
};
