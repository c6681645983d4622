#include "CoreDumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

void disableCoreDumps()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    // Also keeps other processes of the same user from reading our memory through ptrace.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}
