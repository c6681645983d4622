#pragma once

#include <QTextStream>

// Where commands read and write: the process's standard streams in the program, buffers in tests.
struct CommandStreams {
    QTextStream &out;
    QTextStream &err;
    QTextStream &in;
    // The terminal that `in` reads, whose echo is turned off while a password is typed; -1 for none.
    int inputTerminal = -1;
};
