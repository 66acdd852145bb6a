#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr double kSlowestShare = 0.99;   // the slow frames a player notices: the worst 1 %

// Nearest rank: the smallest time that at least `share` of the frames do not exceed.
double Percentile(const std::vector<double>& sorted, double share) {
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double Median(const std::vector<double>& sorted) {
    const size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

} // namespace

void FrameStats::Add(double endSeconds, double ms) {
    times.push_back(ms);
    if (endSeconds > warmUp && ms > worstSettled) {
        worstSettled = ms;
        worstSettledAt = endSeconds;
    }
}

FrameFigures FrameStats::Figures() const {
    FrameFigures f;
    f.frames = times.size();
    if (times.empty()) return f;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    f.medianMs = Median(sorted);
    f.slowestPercentMs = Percentile(sorted, kSlowestShare);
    f.worstMs = sorted.back();
    f.worstSettledMs = worstSettled;
    f.worstSettledAt = worstSettledAt;
    return f;
}

} // namespace desktop
