#ifndef CONTROLLER_HEAPTOP_H
#define CONTROLLER_HEAPTOP_H

#include <cstddef>

// A sanitizer build allocates through the sanitizer, which has lines of its
// own and takes none of these.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_TOP_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_TOP_SANITIZER_ALLOCATOR 1
#endif
#endif

// The allocator's lines for the frame's working memory. A frame frees its
// working blocks at its end; where they sat at the top of the heap, the
// allocator's own trim line handed those pages back to the system after
// every frame, and the next frame faulted them all in again. The game
// gives pages back itself at its quiet moments instead.
class HeapTop {
public:
    // The top of the heap is kept up to this much free: more than a frame's
    // working memory at the busiest sights.
    static const size_t TRIM_LINE = 256 * 1024 * 1024;
    // Blocks from this size on come straight from the system. Fixed, since
    // fixing the trim line stops the allocator moving it; at 4 MiB the
    // home shop and the king's town drew a fifth slower.
    static const size_t MMAP_LINE = 32 * 1024 * 1024;
    // Free memory kept when pages are given back: the busiest frame's
    // working memory, which the next frames would fault in again. At the
    // lava island's volcano that is 29 to 56 MiB, mostly the software
    // renderer's blocks of 64 KiB, freed in holes below the top.
    static const size_t KEPT_FREE = 64 * 1024 * 1024;

    // Sets both lines, or neither: false, with one line on standard error,
    // when either is beyond what the allocator takes (the game then runs
    // on with the allocator as it was).
    static bool hold(size_t trimLine = TRIM_LINE, size_t mmapLine = MMAP_LINE);
    // Hands what the allocator keeps free, holes included, back to the
    // system, all but about `keptFree` of it, or of what is free where
    // less is: the heap never grows for it. Called on the game's thread,
    // the process's first, whose heap the program break ends.
    static void giveBackFreedPages(size_t keptFree = KEPT_FREE);
};

#endif
