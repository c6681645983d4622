#pragma once

#include <nlohmann/json.hpp>

// Members of a stored share that this version does not know, kept to be written back unchanged
// (a newer version may have added them). They are no part of what a share is: two shares that
// differ only here are equal.
struct UnknownMembers {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();

    bool operator==(const UnknownMembers &) const { return true; }
};
