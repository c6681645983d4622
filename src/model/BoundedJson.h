#pragma once

#include <QByteArrayView>

#include <nlohmann/json.hpp>

// JSON read from a file or the network, refused before any value is built when it nests
// deeper than a sane limit: the parser works without recursion, but copying, comparing or
// writing out a value recurses once per level, and a deep enough one overflows the stack.
class BoundedJson
{
public:
    static constexpr int maxDepth = 256;

    // Whether no array or object in the bytes lies more than maxDepth levels deep; brackets
    // inside strings do not count.
    static bool withinDepth(QByteArrayView bytes);

    // Calls visit(index, c) for each byte of the JSON text that is not inside a string, until it
    // returns false; false then. Structure is all ASCII, so what strings hold is skipped whatever
    // its bytes.
    template <class Visit> static bool visitOutsideStrings(QByteArrayView bytes, Visit visit)
    {
        bool inString = false;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (!visit(i, c)) {
                return false;
            }
        }
        return true;
    }

    // The parsed value; discarded when the bytes are not JSON or nest too deep.
    template <class Json> static Json parse(QByteArrayView bytes)
    {
        if (!withinDepth(bytes))
            return Json(Json::value_t::discarded);
        return Json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    }
};
