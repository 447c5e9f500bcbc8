#ifndef TESTS_SUPPORT_HEAPINUSE_H
#define TESTS_SUPPORT_HEAPINUSE_H

#include <malloc.h>

#include <cstddef>

#include "Controller/HeapTop.h"

#ifdef HEAP_TOP_SANITIZER_ALLOCATOR
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// What the allocator has handed out and not had back, in bytes: the heap's
// blocks and those straight from the system. Under the address sanitizer,
// which allocates in its own way, what it has handed out.
inline size_t heapInUse() {
#ifdef HEAP_TOP_SANITIZER_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

#endif
