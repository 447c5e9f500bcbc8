#include "Controller/HeapTop.h"

#include <cstdlib>
#include <iostream>

#ifdef __linux__
#include <malloc.h>
#include <unistd.h>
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
    // draws from blocks of 64 KiB, taken and freed on the game's thread
    // (its drawing threads take none), so they sit in the main arena, where
    // the game's thread holds these.
    const size_t WORKING_BLOCK = 64 * 1024;
    // Only free memory is held: a block that moved the main arena's end,
    // the program break, came from beyond it and goes straight back, since
    // the trim could not give it back under the held blocks. That also
    // stops the holding where the free memory lies in pieces too small for
    // a block; no count of the free memory is needed besides.
    void* end = sbrk(0);
    // Each held block keeps the one before it: a list of its own would need
    // memory, from the top when nothing else is free.
    void* held = nullptr;
    for (size_t count = 0; count < keptFree / WORKING_BLOCK; count++) {
        void* block = std::malloc(WORKING_BLOCK);
        if (block == nullptr) break;
        if (sbrk(0) != end) {
            std::free(block);
            break;
        }
        *static_cast<void**>(block) = held;
        held = block;
    }
    malloc_trim(0);
    while (held != nullptr) {
        void* before = *static_cast<void**>(held);
        std::free(held);
        held = before;
    }
#else
    (void)keptFree;
#endif
}
