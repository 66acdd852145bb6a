#include "app/window/StartupTimes.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <time.h>
#include <unistd.h>

#include "engine/log/Log.h"

namespace desktop {

namespace {

using Steady = std::chrono::steady_clock;

constexpr int kStartTimeField = 22;   // of /proc/<pid>/stat, counting the pid as the first

// How long the process had lived when this ran, by the kernel's record of its start; none where
// that cannot be read (not Linux, no /proc).
std::optional<Steady::duration> AgeNow() {
#ifdef __linux__
    constexpr double kMostBeforeMainSeconds = 10.0;   // an age beyond this at static initialisation is a misreading
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto startTicks = StartupTimes::StartTicksOf(stat);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec boot{};
    // The kernel counts a process's start on the clock since boot, suspended time included.
    if (!startTicks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return std::nullopt;
    const double age = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 -
                       static_cast<double>(*startTicks) / static_cast<double>(ticksPerSecond);
    if (age < 0.0 || age > kMostBeforeMainSeconds) return std::nullopt;
    return std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(age));
#else
    return std::nullopt;
#endif
}

// Made while the program's statics are, before main runs: the process's start on the steady clock.
const Steady::time_point kProgramStart = [] {
    const auto now = Steady::now();
    return now - AgeNow().value_or(Steady::duration::zero());
}();

} // namespace

std::optional<long long> StartupTimes::StartTicksOf(std::string_view stat) {
    // The name, in brackets, is the second field; the fields after its last bracket hold no spaces.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string_view::npos) return std::nullopt;
    std::string_view rest = stat.substr(nameEnd + 1);
    for (int field = 3; field < kStartTimeField; ++field) {
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const size_t end = rest.find(' ');
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end);
    }
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    long long ticks = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), ticks);
    if (error != std::errc() || end == rest.data() || (end != rest.data() + rest.size() && *end != ' ' && *end != '\n'))
        return std::nullopt;
    return ticks;
}

double StartupTimes::SinceStart() { return std::chrono::duration<double, std::milli>(Steady::now() - kProgramStart).count(); }

void StartupTimes::Shown(std::string_view scene, std::string_view last) {
    if (done || std::find(seen.begin(), seen.end(), scene) != seen.end()) return;
    seen.emplace_back(scene);
    char line[160];
    std::snprintf(line, sizeof line, "start-up: first frame of %.*s on screen %.0f ms after the program started",
                  static_cast<int>(scene.size()), scene.data(), SinceStart());
    engine::Log::Info(line);
    done = scene == last;
}

} // namespace desktop
