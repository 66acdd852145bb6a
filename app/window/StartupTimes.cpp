#include "app/window/StartupTimes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/log/Log.h"

namespace desktop {

namespace {

using Steady = std::chrono::steady_clock;

// Made while the program's statics are, before main runs.
const Steady::time_point kProgramStart = Steady::now();

} // namespace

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
