#pragma once

#include <QString>

// A value from the command line as an error repeats it: in double quotes, with line breaks and
// other control characters escaped, so that the error stays one line.
QString quotedText(const QString &text);
