#ifndef BENCH_HEAPINUSE_H
#define BENCH_HEAPINUSE_H

#include <malloc.h>

#include <cstddef>

// What the allocator has handed out and not had back, in bytes: the heap's
// blocks and those straight from the system.
inline size_t heapInUse() {
    struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

#endif
