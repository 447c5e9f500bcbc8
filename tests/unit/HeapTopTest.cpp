#include <gtest/gtest.h>
#include <malloc.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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

// The lines and the pages given back change the whole process, so each
// case runs in a process of its own, started afresh: forked, it would carry
// over what this one's earlier tests did to the allocator's moving lines.
class HeapTopInAFreshProcess : public testing::Test {
protected:
    void SetUp() override {
#ifdef HEAP_TOP_SANITIZER_ALLOCATOR
        GTEST_SKIP() << "the allocator is the sanitizer's";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

struct LinesCase {
    const char* name;
    bool hold;
    size_t trimLine, mmapLine;
    bool held;
    int linesSaid;
    bool changed;  // the top kept and the big block from the heap
};

TEST_F(HeapTopInAFreshProcess, TheLinesKeepTheTopAndTheBigBlocksOrNeitherWhenRefused) {
    const size_t overAnInt = (size_t)1 << 40, pastTheDocumentedLimit = 64 * 1024 * 1024;
    const LinesCase cases[] = {
        {"no lines", false, 0, 0, false, 0, false},
        {"the game's lines", true, HeapTop::TRIM_LINE, HeapTop::MMAP_LINE, true, 0, true},
        {"block line past mallopt's documented limit", true, HeapTop::TRIM_LINE, pastTheDocumentedLimit, false, 1, false},
        {"block line over an int", true, HeapTop::TRIM_LINE, overAnInt, false, 1, false},
        {"trim line over an int", true, overAnInt, HeapTop::MMAP_LINE, false, 1, false},
    };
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

static const size_t HOLE = 64 * 1024;

// `total` freed in blocks of `size` between blocks still in use, as the
// renderer's are: where the holes were.
static std::vector<void*> holes(size_t total, size_t size = HOLE) {
    std::vector<void*> blocks;
    blocks.reserve(total / size);
    for (size_t taken = 0; taken < total; taken += size) {
        blocks.push_back(block(size));
        block(64);  // in use between the holes till the process ends
    }
    for (void* b : blocks) std::free(b);
    return blocks;
}

// Of `holeTotal` freed in blocks of 64 KiB between blocks still in use, as the
// renderer's are, the KiB still resident after the pages are given back.
// Counted on each block's whole pages: fifteen of its sixteen.
static size_t residentKiBOfHolesAfterGivingBack(size_t holeTotal, size_t keptFree) {
    const size_t size = HOLE, page = (size_t)sysconf(_SC_PAGESIZE);
    std::vector<void*> blocks = holes(holeTotal);
    HeapTop::giveBackFreedPages(keptFree);
    size_t resident = 0;
    std::vector<unsigned char> pages(size / page);
    for (void* b : blocks) {
        uintptr_t from = ((uintptr_t)b + page - 1) & ~(uintptr_t)(page - 1);
        uintptr_t to = ((uintptr_t)b + size) & ~(uintptr_t)(page - 1);
        if (mincore((void*)from, to - from, pages.data()) != 0) return (size_t)-1;
        for (size_t i = 0; i < (to - from) / page; i++) resident += pages[i] & 1;
    }
    return resident * page / 1024;
}

// The holes up to what is kept stay resident for the next frames; the rest
// goes back.
TEST_F(HeapTopInAFreshProcess, GivingPagesBackKeepsUpToTheWorkingMemoryAndNoMore) {
    const struct {
        const char* name;
        size_t holes, keptFree;
    } cases[] = {
        {"holes within what is kept", HeapTop::KEPT_FREE / 2, HeapTop::KEPT_FREE},
        {"holes beyond what is kept", HeapTop::KEPT_FREE * 2, HeapTop::KEPT_FREE},
        {"nothing kept", HeapTop::KEPT_FREE / 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A few blocks either way: other free memory may be taken first.
        const size_t slack = 256;
        size_t kept = std::min(c.holes, c.keptFree) / 1024;
        size_t least = kept * 15 / 16 > slack ? kept * 15 / 16 - slack : 0, most = kept + slack;
        EXPECT_EXIT(
            {
                HeapTop::hold();
                size_t resident = residentKiBOfHolesAfterGivingBack(c.holes, c.keptFree);
                std::fprintf(stderr, "%zu KiB of the holes resident, %zu to %zu expected\n", resident, least, most);
                std::_Exit(resident >= least && resident <= most ? 0 : 1);
            },
            testing::ExitedWithCode(0), "resident");
    }
}

// The process's own memory resident, without the library code that the
// first trim pages in. Read without the heap: a stream's buffer would come
// from it.
static size_t residentKiB() {
    char text[128] = {0};
    int fd = open("/proc/self/statm", O_RDONLY);
    ssize_t got = fd >= 0 ? read(fd, text, sizeof text - 1) : -1;
    if (fd >= 0) close(fd);
    unsigned long size = 0, resident = 0, fileBacked = 0;
    if (got <= 0 || std::sscanf(text, "%lu %lu %lu", &size, &resident, &fileBacked) != 3) return (size_t)-1;
    return (resident - fileBacked) * (size_t)sysconf(_SC_PAGESIZE) / 1024;
}

// Takes every free piece of the heap, down to the smallest, and gives its
// top back: next to nothing is left free.
static void takeEveryFreePiece() {
    for (size_t size = HOLE; size >= 32; size /= 2) {
        void* end = sbrk(0);
        for (;;) {
            void* p = block(size);
            if (sbrk(0) != end) {
                std::free(p);
                break;
            }
        }
    }
    malloc_trim(0);
}

// Fewer free pages than are kept, or free memory in pieces too small for
// a held block: the blocks held must not come from beyond the heap's end,
// which would stay resident and in the heap.
TEST_F(HeapTopInAFreshProcess, GivingPagesBackNeverGrowsTheHeap) {
    const struct {
        const char* name;
        size_t holes, holeSize, keptFree;
    } cases[] = {
        {"nothing free, a screen closed", 0, HOLE, HeapTop::KEPT_FREE},
        {"nothing free, an island entered", 0, HOLE, HeapTop::KEPT_FREE / 2},
        {"holes of a quarter what is kept", HeapTop::KEPT_FREE / 4, HOLE, HeapTop::KEPT_FREE},
        {"8 MiB free in pieces of 1,000 bytes", 8 * 1024 * 1024, 1000, HeapTop::KEPT_FREE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                HeapTop::hold();
                takeEveryFreePiece();
                holes(c.holes, c.holeSize);
                size_t heapBefore = mallinfo2().arena / 1024;
                size_t residentBefore = residentKiB();
                HeapTop::giveBackFreedPages(c.keptFree);
                size_t heapAfter = mallinfo2().arena / 1024;
                size_t residentAfter = residentKiB();
                std::fprintf(stderr, "heap %zu KiB before, %zu KiB after; resident %zu KiB before, %zu KiB after\n",
                             heapBefore, heapAfter, residentBefore, residentAfter);
                // A few pages for what the trim itself touches.
                std::_Exit(heapAfter <= heapBefore && residentAfter <= residentBefore + 64 ? 0 : 1);
            },
            testing::ExitedWithCode(0), "heap");
    }
}
