#pragma once

// A program that holds a password in memory writes no core file of itself: a crash must not
// leave a copy of the secret on disk.
void disableCoreDumps();
