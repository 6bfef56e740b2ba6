#pragma once
#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test: reported and aborted, so the fuzzer keeps the input and the replay
// test fails on it.
inline void FuzzCheck(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
