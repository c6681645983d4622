#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <optional>

// The settings file as bytes, and its one writer: QSettings neither reports a failed write nor
// always sees a change another process made, and can write back what it read before. A key's
// line is written exactly as QSettings writes it; every other line stays as it is, so QSettings
// reads the file as before. What is written is the owner's alone.
class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
public:
    // Where a key's logical line (continuations included, line end excluded) sits in the file.
    struct Line {
        bool found = false;
        qsizetype start = 0;
        qsizetype length = 0;
    };

    // The file's bytes, empty when there is no file; nullopt with the file and the cause in
    // *error when it exists but cannot be read.
    static std::optional<QByteArray> read(const QString &path, QString *error);
    // Puts contents in place of the file as a whole, or leaves the old file: every step is
    // checked before the rename. A symbolic link stays one: what it points to is replaced, in
    // that file's own folder (dotfile managers keep the file elsewhere and link it), as
    // ReplacedFile follows links. False with the file and the cause in *error.
    static bool write(const QString &path, const QByteArray &contents, QString *error);

    // The key's last line in the root section, the one QSettings takes.
    static Line find(const QByteArray &contents, QByteArrayView key);
    // The value of a "key=value" line when QSettings reads it as one byte array; nullopt for
    // any other form (text, a list, a number). Unlike QSettings, bytes the line holds unescaped
    // are taken as they are, invalid UTF-8 included.
    static std::optional<QByteArray> byteArrayValue(QByteArrayView line);
    static QByteArray byteArrayLine(QByteArrayView key, const QByteArray &value);
    // contents with the found line replaced, or with line added first in the root section.
    static QByteArray withLine(const QByteArray &contents, const Line &found, const QByteArray &line);
};
