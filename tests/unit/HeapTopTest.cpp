#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Controller/HeapTop.h"

// A refused line is a slower game, not a failed start: one line says so.
TEST(HeapTop, ARefusedLineIsSaidOnceAndReportedFalse) {
    const size_t tooLargeForTheSystemLine = (size_t)1 << 40;
    testing::internal::CaptureStderr();
    bool held = HeapTop::hold(HeapTop::TRIM_LINE, tooLargeForTheSystemLine);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(held);
    EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
    EXPECT_NE(std::string::npos, said.find("refused")) << said;
}

#ifdef HEAP_TOP_SANITIZER_ALLOCATOR

TEST(HeapTop, TheSanitizersAllocatorIsLeftAloneSilently) {
    testing::internal::CaptureStderr();
    bool held = HeapTop::hold();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(held);
    EXPECT_EQ("", said);
}

#endif

static void* volatile lastBlock;

// Touched, so that the blocks are real.
static void* block(size_t size) {
    void* p = std::malloc(size);
    std::memset(p, 1, size);
    lastBlock = p;
    return p;
}

// What the allocator does: whether 8 MiB of blocks freed at the top of the
// heap stay in it, and whether a 16 MiB block comes from the heap or
// straight from the system.
static std::string heapBehaviour() {
    const size_t small = 64 * 1024, run = 8 * 1024 * 1024, big = 16 * 1024 * 1024;
    // Taken before the blocks, so that nothing of its own sits above them.
    std::vector<void*> blocks;
    blocks.reserve(run / small);
    for (size_t taken = 0; taken < run; taken += small) blocks.push_back(block(small));
    while (!blocks.empty()) {
        std::free(blocks.back());
        blocks.pop_back();
    }
    bool topKept = mallinfo2().keepcost >= run;
    size_t fromSystem = mallinfo2().hblks;
    void* bigBlock = block(big);
    bool bigFromHeap = mallinfo2().hblks == fromSystem;
    std::free(bigBlock);
    return std::string("top kept ") + (topKept ? "yes" : "no") + ", 16 MiB block from the " +
           (bigFromHeap ? "heap" : "system");
}

struct LinesCase {
    const char* name;
    bool hold;
    size_t trimLine, mmapLine;
    bool held;
    int linesSaid;
    bool changed;  // the top kept and the big block from the heap
};

// The lines change the whole process, so each case runs in a process of
// its own, started afresh: forked, it would carry over what this one's
// earlier tests did to the allocator's moving lines.
TEST(HeapTop, TheLinesKeepTheTopAndTheBigBlocksOrNeitherWhenRefused) {
#ifdef HEAP_TOP_SANITIZER_ALLOCATOR
    GTEST_SKIP() << "the allocator is the sanitizer's";
#endif
    const size_t overAnInt = (size_t)1 << 40, pastTheAllocatorsLimit = 64 * 1024 * 1024;
    const LinesCase cases[] = {
        {"no lines", false, 0, 0, false, 0, false},
        {"the game's lines", true, HeapTop::TRIM_LINE, HeapTop::MMAP_LINE, true, 0, true},
        {"block line past the allocator's limit", true, HeapTop::TRIM_LINE, pastTheAllocatorsLimit, false, 1, false},
        {"block line over an int", true, HeapTop::TRIM_LINE, overAnInt, false, 1, false},
        {"trim line over an int", true, overAnInt, HeapTop::MMAP_LINE, false, 1, false},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string outcome = std::string("held ") + (c.held ? "yes" : "no") + ", said " +
                              std::to_string(c.linesSaid) + " lines, " +
                              (c.changed ? "top kept yes, 16 MiB block from the heap"
                                         : "top kept no, 16 MiB block from the system");
        EXPECT_EXIT(
            {
                testing::internal::CaptureStderr();
                bool held = c.hold && HeapTop::hold(c.trimLine, c.mmapLine);
                std::string said = testing::internal::GetCapturedStderr();
                std::string behaviour = heapBehaviour();
                std::fprintf(stderr, "held %s, said %d lines, %s\n", held ? "yes" : "no",
                             (int)std::count(said.begin(), said.end(), '\n'), behaviour.c_str());
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), outcome);
    }
}
