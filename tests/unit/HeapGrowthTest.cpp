#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "support/HeapGrowth.h"

namespace {

const double MiB = 1024.0 * 1024.0;

// A run of `minutes` minutes at `framesAMinute`, its least heap a minute at
// `base` MiB plus `early` MiB spread over the first ten minutes, plus
// `leak` bytes a frame run before the minute, with `wobble` MiB up and down
// from minute to minute.
std::vector<HeapGrowth::Minute> run(int minutes, long framesAMinute, double leak, double early = 0,
                                    double wobble = 0) {
    std::vector<HeapGrowth::Minute> out;
    for (int m = 1; m <= minutes; m++) {
        long frames = framesAMinute * m;
        double bytes = 300 * MiB + early * MiB * (m < 10 ? m / 10.0 : 1.0) +
                       leak * (double)(frames - framesAMinute) + (m % 2 ? wobble : -wobble) * MiB;
        out.push_back({(double)m, frames, bytes});
    }
    return out;
}

}  // namespace

// A leak grows with the frames that run it: a loaded machine's fewer frames
// must not hide it, nor a quiet one's many frames turn first sights into one.
TEST(HeapGrowth, FailsALeakOfHalfAKilobyteAFrameOrMoreAtAnyFrameRate) {
    const struct {
        const char* name;
        int minutes;
        long framesAMinute;
        double leak, early, wobble;
        bool fails;
    } cases[] = {
        {"1 KiB a frame, quiet machine", 20, 4000, 1024, 0, 0, true},
        {"1 KiB a frame, two soaks and a build", 20, 1200, 1024, 0, 0, true},
        {"1 KiB a frame in 30 minutes", 30, 3000, 1024, 40, 2, true},
        {"600 bytes a frame among wobbles", 20, 3000, 600, 0, 1, true},
        {"exactly half a kilobyte a frame", 20, 3000, 512, 0, 0, true},
        {"just under half a kilobyte a frame", 20, 3000, 511, 0, 0, false},
        {"no leak, steady", 20, 3000, 0, 0, 0, false},
        {"no leak, 80 MiB of first sights in the first ten minutes", 20, 1200, 0, 80, 0, false},
        {"no leak, the least of each minute 3 MiB up and down", 20, 1200, 0, 0, 3, false},
        {"100 bytes a frame: within what is allowed", 30, 4000, 100, 0, 0, false},
        {"1 KiB a frame, but a run under twenty minutes", 19, 3000, 1024, 0, 0, false},
    };
    for (const auto& c : cases) {
        std::vector<HeapGrowth::Minute> minutes = run(c.minutes, c.framesAMinute, c.leak, c.early, c.wobble);
        EXPECT_EQ(c.fails, HeapGrowth::fails(minutes)) << c.name << ": " << HeapGrowth::bytesPerFrame(minutes)
                                                       << " bytes a frame";
    }
}

// Heavy play holds the heap up for a minute or two and runs few frames
// meanwhile (a soak's minute at the volcano ran 683 frames, its neighbours
// 1,700 to 3,300, and its least stood 15 to 20 MiB over theirs). Wherever
// such minutes fall, above all last, a sound game passes and a leak fails.
TEST(HeapGrowth, AHeavyMinuteOrTwoNeitherFailASoundGameNorHideALeak) {
    const struct {
        const char* name;
        double leak;
        int heavyFrom, heavyMinutes;  // the minutes held 25 MiB higher
        bool noisy;                   // each minute up to some 10 MiB higher, a few more
        bool fails;
    } cases[] = {
        {"one heavy minute last", 0, 20, 1, false, false},
        {"two heavy minutes last", 0, 19, 2, false, false},
        {"two heavy minutes first in the judged half", 0, 10, 2, false, false},
        {"two heavy minutes amid the judged half", 0, 14, 2, false, false},
        {"noise that only ever raises the least", 0, 0, 0, true, false},
        {"noise and two heavy minutes last", 0, 19, 2, true, false},
        {"1 KiB a frame, two heavy minutes last", 1024, 19, 2, false, true},
        {"1 KiB a frame, noise and two heavy minutes last", 1024, 19, 2, true, true},
        {"1 KiB a frame, noise and two heavy minutes first", 1024, 10, 2, true, true},
    };
    for (const long framesAMinute : {1200L, 2500L, 4000L}) {
        for (const auto& c : cases) {
            // Noise from a fixed seed: the least of a minute sits on the
            // heap's floor or above it, never below.
            std::mt19937 random(47);
            std::exponential_distribution<double> noise(1.0 / 2.0);
            std::vector<HeapGrowth::Minute> minutes;
            long frames = 0;
            for (int m = 1; m <= 20; m++) {
                const bool heavy = m >= c.heavyFrom && m < c.heavyFrom + c.heavyMinutes;
                const double bytes = 350 * MiB + c.leak * (double)frames + (heavy ? 25 * MiB : 0) +
                                     (c.noisy ? noise(random) * MiB : 0);
                frames += heavy ? framesAMinute * 683 / 2500 : framesAMinute;
                minutes.push_back({(double)m, frames, bytes});
            }
            EXPECT_EQ(c.fails, HeapGrowth::fails(minutes))
                << c.name << " at " << framesAMinute << " frames a minute: " << HeapGrowth::bytesPerFrame(minutes)
                << " bytes a frame";
        }
    }
}

TEST(HeapGrowth, JudgesTheLaterHalfNeverBeforeMinuteTen) {
    EXPECT_EQ(10.0, HeapGrowth::from(run(12, 100, 0)));
    // Fewer than three minutes from minute 10 give no figure at all.
    EXPECT_TRUE(std::isnan(HeapGrowth::bytesPerFrame(run(10, 100, 1024))));
    EXPECT_TRUE(std::isnan(HeapGrowth::bytesPerFrame(run(11, 100, 1024))));
    EXPECT_NEAR(1024.0, HeapGrowth::bytesPerFrame(run(12, 100, 1024)), 1e-6);
    EXPECT_EQ(15.0, HeapGrowth::from(run(30, 100, 0)));
    // Minutes end a little late, the last later than the tenth: the tenth
    // is judged all the same.
    std::vector<HeapGrowth::Minute> late = run(20, 1000, 0);
    for (HeapGrowth::Minute& m : late) m.minute += m.minute / 1000.0;
    EXPECT_EQ(10.0, HeapGrowth::from(late));
    late[9].bytes += 4 * MiB;
    late[10].bytes += 4 * MiB;
    late[11].bytes += 4 * MiB;
    late[12].bytes += 4 * MiB;
    EXPECT_LT(HeapGrowth::bytesPerFrame(late), 0.0) << "the tenth minute was left out";
    // Growth that stops before the later half is not counted; growth in it is.
    std::vector<HeapGrowth::Minute> minutes = run(30, 1000, 0);
    for (HeapGrowth::Minute& m : minutes) m.bytes += 2048.0 * (double)std::min(m.frames - 1000, 14000L);
    EXPECT_NEAR(0.0, HeapGrowth::bytesPerFrame(minutes), 1e-6);
    EXPECT_FALSE(HeapGrowth::fails(minutes));
    for (HeapGrowth::Minute& m : minutes) m.bytes += m.minute >= 15 ? 1024.0 * (double)(m.frames - 15000) : 0.0;
    EXPECT_NEAR(1024.0, HeapGrowth::bytesPerFrame(minutes), 1e-6);
    EXPECT_TRUE(HeapGrowth::fails(minutes));
}
