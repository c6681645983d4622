#include "BoundedJson.h"

bool BoundedJson::withinDepth(QByteArrayView bytes)
{
    int depth = 0;
    return visitOutsideStrings(bytes, [&depth](qsizetype, char c) {
        if (c == '[' || c == '{')
            return ++depth <= maxDepth;
        if (c == ']' || c == '}')
            --depth; // unbalanced text is the parser's to refuse
        return true;
    });
}
