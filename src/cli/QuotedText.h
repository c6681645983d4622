#pragma once

#include <QString>

// A value from the command line as an error repeats it: in double quotes, with line breaks and
// other control characters escaped, so that the error stays one line.
QString quotedText(const QString &text);

// A stored text in a row of terminal output: control characters (tabs, line breaks, terminal
// escapes) and the backslash are written as backslash escapes, so that a name can neither forge
// a row or a column nor drive the terminal, and every row still reads back one way.
QString escapedText(const QString &text);
