#include "CoreDumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

void disableCoreDumps()
{
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    // Also keeps other processes of the same user from reading our memory through ptrace, and
    // hides our /proc entries (exe, environ, fd) from them: nothing may judge one of our
    // programs by those, which is why the settings lock is flock(2) and not QLockFile.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}
