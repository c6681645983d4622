#include "model/SSHFSShare.h"

#include <cstdio>

#if __cplusplus < 202002L
#error "the core's usage requirements did not bring C++20"
#endif

// The record's header needs C++20 (a defaulted comparison); idText() needs the library linked.
int main()
{
    const SSHFSShare share;
    std::printf("%s\n", qPrintable(share.idText()));
    return share == share ? 0 : 1;
}
