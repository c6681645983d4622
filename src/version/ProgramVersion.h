#pragma once

#include <cstdio>
#include <string_view>

// Answered before the application object exists, so that --version works without a display or
// a session bus.
inline bool printedProgramVersion(int argc, char *argv[], const char *program)
{
    if (argc != 2 || std::string_view(argv[1]) != "--version")
        return false;
    std::printf("%s %s\n", program, HOLLOWMERE_VERSION);
    return true;
}
