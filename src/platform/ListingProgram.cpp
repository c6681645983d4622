/*
 * Runs a program for what it prints and blocks the caller meanwhile: run() takes the bytes from
 * output() and decodes them strictly, and nullopt from either step means there is no usable text.
 */
#include "ListingProgram.h"

#include "ChildProcess.h"

#include <QStringDecoder>

std::optional<QByteArray> ListingProgram::output(const QString &program, const QStringList &arguments)
{
    const ChildProcess::Result result = ChildProcess::run({.program = program,
                                                           .arguments = arguments,
                                                           .output = ChildProcess::Output::standardOutputOnly,
                                                           .limitMs = 60'000});
    // Output cut short by the limit is dropped, as it could pass for a complete listing. The exit
    // code is not looked at.
    if (!result.started || result.limitReached)
        return std::nullopt;
    return result.output;
}

std::optional<QString> ListingProgram::run(const QString &program, const QStringList &arguments)
{
    const auto bytes = output(program, arguments);
    if (!bytes)
        return std::nullopt;
    return decodeUtf8(*bytes);
}

std::optional<QString> ListingProgram::decodeUtf8(const QByteArray &bytes)
{
    // Stateless, so a sequence cut off at the end counts as an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QStringList ListingProgram::lines(const QString &text)
{
    // Empty lines vanish: "a\n\nb\n" gives "a" and "b".
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
