// RaceReplay: the command "replay" — races a recorded run again headless and holds it to what
// it came to when it was recorded: the board, the clock, the deaths and the frame count.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/host/RaceRun.h"

namespace host {
struct Command;
}

namespace headless {

// Why a run cannot be raced again on the courses this build has (its set does not load, its level
// is gone, its course has changed since), in one line; nothing when it can.
[[nodiscard]] std::optional<std::string> ReplayRefusal(const host::RaceRun& run);

// Exit 0: the replay came to the run's outcome; 1: it did not; 2: the file cannot be read, is not
// a run, or was recorded on another course.
extern const host::Command kReplayCommand;

} // namespace headless
