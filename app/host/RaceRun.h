// RaceRun: one race as its player's finger played it — the seed, the frame times and the moments
// the finger went down and up — with what it came to, so that it can be raced again exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Frame times, one per host frame, kept as runs of equal values (a steady display is one run).
class FrameTimes {
public:
    void Add(double seconds);
    // The time of the host frame at index, or fallback past the last one.
    [[nodiscard]] double At(int64_t index, double fallback) const;
    [[nodiscard]] int64_t Count() const;

    struct Stretch {
        double seconds = 0.0;
        int64_t frames = 0;
    };
    [[nodiscard]] const std::vector<Stretch>& Stretches() const { return stretches; }
    void AddStretch(Stretch stretch) { stretches.push_back(stretch); }

private:
    std::vector<Stretch> stretches;
    mutable size_t cursor = 0;          // the stretch At last read: replays read frame after frame
    mutable int64_t cursorStart = 0;    // the index of its first frame
};

// The finger went down (or up) before the race frame of this index, counted from the first
// frame after the start tap.
struct FingerMoment {
    int64_t frame = 0;
    bool down = false;

    friend bool operator==(const FingerMoment&, const FingerMoment&) = default;
};

// What the race came to, as the replay is held to it.
struct RunOutcome {
    std::vector<std::string> board;
    std::string clock;
    int deaths = 0;
    int64_t frames = 0;   // race frames from the start tap to the board

    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

// The board as one line: "a, b, c".
[[nodiscard]] std::string BoardText(const std::vector<std::string>& board);
// The first way a replay's outcome parts from the recorded one ("clock 00 : 17 against 00 : 16"),
// or nothing when they agree.
[[nodiscard]] std::optional<std::string> OutcomeDifference(const RunOutcome& recorded, const RunOutcome& replayed);

struct RaceRun {
    static constexpr int kVersion = 1;

    // What to race
    std::string set = "normal";
    int level = 1;
    uint64_t seed = 1;
    std::string course;                // the course key of the level it was raced on
    double startAfterSeconds = 0.0;    // of game time between the offers closing and the start tap
    bool paced = false;                // frame times are a display's real seconds, paced into fixed game frames
    FrameTimes frameTimes;             // every host frame from the first, set-up included
    std::vector<FingerMoment> finger;  // after the start tap, in order
    RunOutcome outcome;

    // Whether the finger is down for race frame index, as the moments up to it leave it.
    [[nodiscard]] bool FingerDownAt(int64_t frame) const;
};

// Files: a small versioned JSON object of our own.
[[nodiscard]] std::string RunText(const RaceRun& run);
struct RunRead {
    std::optional<RaceRun> run;
    std::string error;   // one line, when run is empty
};
[[nodiscard]] RunRead ParseRun(const std::string& text);
[[nodiscard]] RunRead ReadRunFile(const std::filesystem::path& path);
// Returns the fault in one line, or nothing when the file was written.
[[nodiscard]] std::optional<std::string> WriteRunFile(const std::filesystem::path& path, const RaceRun& run);

} // namespace host
