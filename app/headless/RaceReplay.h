// RaceReplay: the command "replay" — races a recorded run again headless and holds it to what
// it came to when it was recorded: the board, the clock, the deaths and the frame count.
#pragma once

namespace host {
struct Command;
}

namespace headless {

// Exit 0: the replay came to the run's outcome; 1: it did not; 2: the file cannot be read, is not
// a run, or was recorded on another course.
extern const host::Command kReplayCommand;

} // namespace headless
