#include "Controller/HeapTop.h"

#include <iostream>

#ifdef __linux__
#include <malloc.h>
#endif

// A sanitizer build allocates through the sanitizer, which has lines of its
// own and takes none of these.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_TOP_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_TOP_OWN_ALLOCATOR 1
#endif
#endif

bool HeapTop::hold(size_t trimLine, size_t mmapLine) {
    bool held = false;
#ifdef __linux__
    // mallopt takes an int; a line beyond it is refused like any other.
    if (trimLine <= (size_t)__INT_MAX__ && mmapLine <= (size_t)__INT_MAX__) {
#ifdef HEAP_TOP_OWN_ALLOCATOR
        return true;
#else
        held = mallopt(M_TRIM_THRESHOLD, (int)trimLine) == 1 && mallopt(M_MMAP_THRESHOLD, (int)mmapLine) == 1;
#endif
    }
#endif
    if (!held) {
        std::cerr << "The memory allocator refused the game's settings; frames may be slower." << std::endl;
    }
    return held;
}

void HeapTop::giveBackFreedPages() {
#ifdef __linux__
    malloc_trim(0);
#endif
}
