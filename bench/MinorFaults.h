#ifndef BENCH_MINORFAULTS_H
#define BENCH_MINORFAULTS_H

#include <sys/resource.h>

// The process's minor page faults so far: pages the heap handed back and
// touched again show here.
inline long minorFaults() {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

#endif
