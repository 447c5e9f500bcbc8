#ifndef TESTS_SUPPORT_HEAPGROWTH_H
#define TESTS_SUPPORT_HEAPGROWTH_H

#include <algorithm>
#include <cmath>
#include <vector>

// The soak's memory verdict. Each minute gives one figure: the least heap in
// use seen in it, less what the world's items hold (the inventory grows by
// design, some five vials a minute). A busy frame, a screen's pictures or an
// island's terrain triangles raise the heap for a while and go; the least
// of a minute rises only with what stays. Growth is judged a frame, not a
// minute, so that a loaded machine running fewer frames does not hide a
// leak: a leak grows with the frames that run it.
//
// A stretch of heavy play can hold the heap up for a whole minute or more
// (a large island explored cell by cell holds its terrain's triangles until
// it is left). A slope fitted through every minute follows such a minute
// wherever it falls, most of all at the end. So the judged minutes are cut
// in thirds, and the least of the first third is set against the least of
// the last: a leak raises every minute after the first, and both leasts with
// it, while a heavy stretch shorter than a third raises neither.
class HeapGrowth {
public:
    struct Minute {
        double minute;  // when it ended, from the start of play
        long frames;    // run by then
        double bytes;   // the least heap in use in it, less the items'
    };

    // Half a kilobyte a frame or more fails; a leak of 1 KiB a frame fails
    // through the minute-to-minute noise of a few MiB.
    static constexpr double ALLOWED_BYTES_PER_FRAME = 512.0;
    // Runs shorter than this are not judged: the first minutes still meet
    // things for the first time (pictures at their first showing, the
    // renderer's code for each new combination of drawing states).
    static constexpr double JUDGED_FROM_RUN_MINUTES = 20.0;

    // The later half of the run, never before minute 10, in whole minutes:
    // a minute ends with the action that crosses it, a little late.
    static double from(const std::vector<Minute>& minutes) {
        return minutes.empty() ? 10.0 : std::max(10.0, std::floor(minutes.back().minute) / 2.0);
    }

    // The least heap of the last third of the minutes from from() on, less
    // the least of the first third, over the frames between the starts of
    // the two thirds: a leak's least in a minute is at its first frame. In
    // bytes a frame; NaN, no figure, with fewer than three minutes from
    // from() on.
    static double bytesPerFrame(const std::vector<Minute>& minutes) {
        const double start = from(minutes);
        size_t first = 0;
        while (first < minutes.size() && std::floor(minutes[first].minute) < start) first++;
        const size_t n = minutes.size() - first;
        if (n < 3) return std::nan("");
        const size_t third = (n + 2) / 3;
        const size_t last = minutes.size() - third;
        auto least = [&](size_t begin, size_t end) {
            double bytes = minutes[begin].bytes;
            for (size_t i = begin; i < end; i++) bytes = std::min(bytes, minutes[i].bytes);
            return bytes;
        };
        auto startFrames = [&](size_t i) { return i == 0 ? 0L : minutes[i - 1].frames; };
        const long frames = startFrames(last) - startFrames(first);
        if (frames <= 0) return std::nan("");
        return (least(last, minutes.size()) - least(first, first + third)) / (double)frames;
    }

    static bool judged(const std::vector<Minute>& minutes) {
        return !minutes.empty() && minutes.back().minute >= JUDGED_FROM_RUN_MINUTES;
    }

    static bool fails(const std::vector<Minute>& minutes) {
        return judged(minutes) && bytesPerFrame(minutes) >= ALLOWED_BYTES_PER_FRAME;
    }
};

#endif
