#ifndef TESTS_SUPPORT_HEAPGROWTH_H
#define TESTS_SUPPORT_HEAPGROWTH_H

#include <algorithm>
#include <vector>

// The soak's memory verdict. Each minute gives one figure: the least heap in
// use seen in it, less what the world's items hold (the inventory grows by
// design, some five vials a minute). A busy frame, a screen's pictures or an
// island's terrain triangles raise the heap for a while and go; the least
// of a minute rises only with what stays. Growth is judged a frame, not a
// minute, so that a loaded machine running fewer frames does not hide a
// leak: a leak grows with the frames that run it.
class HeapGrowth {
public:
    struct Minute {
        double minute;  // when it ended, from the start of play
        long frames;    // run by then
        double bytes;   // the least heap in use in it, less the items'
    };

    // A leak of 1 KiB a frame fails, and one of half that.
    static constexpr double ALLOWED_BYTES_PER_FRAME = 512.0;
    // Runs shorter than this are not judged: the first minutes still meet
    // things for the first time (pictures at their first showing, the
    // renderer's code for each new combination of drawing states).
    static constexpr double JUDGED_FROM_RUN_MINUTES = 20.0;

    // The later half of the run, never before minute 10.
    static double from(const std::vector<Minute>& minutes) {
        return minutes.empty() ? 10.0 : std::max(10.0, minutes.back().minute / 2.0);
    }

    // The least-squares slope, in bytes a frame, of the minutes from
    // from() on; 0 with fewer than three of them.
    static double bytesPerFrame(const std::vector<Minute>& minutes) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        const double start = from(minutes);
        for (const Minute& m : minutes) {
            if (m.minute < start) continue;
            const double x = (double)m.frames;
            n++;
            sx += x;
            sy += m.bytes;
            sxx += x * x;
            sxy += x * m.bytes;
        }
        const double spread = n * sxx - sx * sx;
        if (n < 3 || spread <= 0) return 0.0;
        return (n * sxy - sx * sy) / spread;
    }

    static bool judged(const std::vector<Minute>& minutes) {
        return !minutes.empty() && minutes.back().minute >= JUDGED_FROM_RUN_MINUTES;
    }

    static bool fails(const std::vector<Minute>& minutes) {
        return judged(minutes) && bytesPerFrame(minutes) > ALLOWED_BYTES_PER_FRAME;
    }
};

#endif
