#pragma once

#include "SystemProfile.h"

#include <QStringList>

#include <optional>

// The command lines of the running processes, one per process, arguments joined by spaces.
// Read from the process table where the system has one, so a scan on every timer tick starts no
// child; otherwise from ps. nullopt when neither can be read. Callable from any thread.
class ProcessList
{
public:
    static std::optional<QStringList> commandLines(const SystemProfile &profile);
    // One process's /proc/<pid>/cmdline; nullopt for a kernel thread or text that is not UTF-8.
    static std::optional<QString> commandLine(const QByteArray &cmdline);
    // One process's arguments, the program first; nullopt without a process table or when the
    // process cannot be read.
    static std::optional<QStringList> arguments(const SystemProfile &profile, qint64 pid);
    // When the process started, in the kernel's clock ticks since boot: with its number, it names
    // one process, as a number may come again. nullopt without a process table.
    static std::optional<quint64> startTime(const SystemProfile &profile, qint64 pid);
    // The process's parent, and the leader of its session; nullopt without a process table or
    // when the process cannot be read.
    static std::optional<qint64> parent(const SystemProfile &profile, qint64 pid);
    static std::optional<qint64> session(const SystemProfile &profile, qint64 pid);
    // Whether a process of this user runs whose command line holds each of texts and whose
    // environment gives each of variables the value it has here (or, like here, none). False
    // without a process table.
    // The processes of this user that run program itself (their first argument) with an argument
    // that holds text: what may be ended as our own. Empty without a process table.
    static QList<qint64> ownProcesses(const SystemProfile &profile, const QString &program,
                                      const QString &text);
    static bool runsLikeThisProgram(const SystemProfile &profile, const QStringList &texts,
                                    const QStringList &variables);
};
