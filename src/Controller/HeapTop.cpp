#include "Controller/HeapTop.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#ifdef __linux__
#include <malloc.h>
#endif

// mallopt's documented upper limit for the line of blocks from the system:
// 32 MiB on 64-bit. Versions differ past it: the one here takes more.
static const size_t MMAP_LINE_LIMIT = 4 * 1024 * 1024 * sizeof(long);

bool HeapTop::hold(size_t trimLine, size_t mmapLine) {
    bool held = false;
#ifdef __linux__
    // Setting either line stops the allocator moving both, and nothing
    // puts that back: both are checked before either is set. mallopt
    // takes an int.
    if (trimLine <= (size_t)__INT_MAX__ && mmapLine <= MMAP_LINE_LIMIT) {
#ifdef HEAP_TOP_SANITIZER_ALLOCATOR
        return true;
#else
        // The line with a limit first: refused, it has set nothing.
        held = mallopt(M_MMAP_THRESHOLD, (int)mmapLine) == 1 && mallopt(M_TRIM_THRESHOLD, (int)trimLine) == 1;
#endif
    }
#endif
    if (!held) {
        std::cerr << "The memory allocator refused the game's settings; frames may be slower." << std::endl;
    }
    return held;
}

void HeapTop::giveBackFreedPages(size_t keptFree) {
#ifdef HEAP_TOP_SANITIZER_ALLOCATOR
    // The sanitizer's allocator would only hold the blocks back from reuse.
    keptFree = 0;
#endif
#ifdef __linux__
    // malloc_trim gives back every free page, and its pad keeps only the
    // top, while the frame's working blocks sit in holes below it. Blocks
    // of their size hold `keptFree` of the free memory through the trim;
    // the next frames take the same places again. The software renderer
    // draws from blocks of 64 KiB.
    const size_t WORKING_BLOCK = 64 * 1024;
    std::vector<void*> kept(keptFree / WORKING_BLOCK);
    size_t count = 0;
    while (count < kept.size() && (kept[count] = std::malloc(WORKING_BLOCK)) != nullptr) {
        count++;
    }
    malloc_trim(0);
    while (count > 0) {
        std::free(kept[--count]);
    }
#else
    (void)keptFree;
#endif
}
