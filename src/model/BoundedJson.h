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

    // The parsed value; discarded when the bytes are not JSON or nest too deep.
    template <class Json> static Json parse(QByteArrayView bytes)
    {
        if (!withinDepth(bytes))
            return Json(Json::value_t::discarded);
        return Json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    }
};
