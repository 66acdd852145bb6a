// FrameStats: the frame times of a measured run and the figures drawn from them.
#pragma once

#include <cstddef>
#include <vector>

namespace desktop {

struct FrameFigures {
    size_t frames = 0;
    double medianMs = 0;          // ms
    double slowestPercentMs = 0;  // ms, the 99th percentile
    double worstMs = 0;           // ms, over the whole run
    double worstSettledMs = 0;    // ms, over the frames that end after the warm-up
    double worstSettledAt = 0;    // s from the start of the run to the end of that frame
};

class FrameStats {
public:
    // warmUpSeconds: the start-up stretch (first atlas uploads, caches filling) the settled worst leaves out.
    explicit FrameStats(double warmUpSeconds) : warmUp(warmUpSeconds) {}

    // One frame that took `ms` and ended `endSeconds` after the run began.
    void Add(double endSeconds, double ms);

    [[nodiscard]] bool Empty() const { return times.empty(); }
    [[nodiscard]] FrameFigures Figures() const;

private:
    double warmUp;            // s
    std::vector<double> times;   // ms, in the order they came
    double worstSettled = 0;  // ms
    double worstSettledAt = 0;   // s
};

} // namespace desktop
