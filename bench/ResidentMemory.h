#ifndef BENCH_RESIDENTMEMORY_H
#define BENCH_RESIDENTMEMORY_H

#include <cstdio>

// The process's resident memory now and the most it has held so far, read
// together from the kernel's one account of it (/proc/self/status: VmRSS and
// VmHWM), so the peak is never below the resident figure beside it. Both
// stay 0 where the file cannot be read.
struct Residency {
    long resident = 0, peak = 0;  // kB
};

inline Residency residency() {
    Residency r;
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return r;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        std::sscanf(line, "VmRSS: %ld kB", &r.resident);
        std::sscanf(line, "VmHWM: %ld kB", &r.peak);
    }
    std::fclose(status);
    return r;
}

// The peak resident memory, in kB.
inline long peakKilobytes() { return residency().peak; }

#endif
