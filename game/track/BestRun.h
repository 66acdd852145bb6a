// BestRun: the player's best winning run of a level, as the store keeps it — the seed, the frame
// count and the moments the finger went down and up — with the path the horse took, sampled, for
// the ghost horse that runs it again beside the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/MathUtil.h"

namespace engine {
class SettingsStore;
}

namespace game {

// Where the horse stood and which way it faced (degrees about the vertical).
struct GhostPose {
    engine::Vec3 at{0.f};
    float yaw = 0.f;
};

struct BestRun {
    static constexpr int kVersion = 1;
    static constexpr double kFrameSeconds = 1.0 / 60.0;    // every frame of a stored run: one game frame
    static constexpr double kPoseSeconds = 0.1;            // of race time between two poses
    static constexpr float kJumpDistance = 3.f;            // units between two poses that no gallop covers: a respawn

    struct FingerMoment {
        int64_t frame = 0;   // game frames since the start
        bool down = false;
    };

    std::string course;                 // the key of the course it was won on
    uint64_t seed = 1;
    int64_t frames = 0;                 // game frames from the start to the board
    std::vector<FingerMoment> finger;
    std::vector<GhostPose> poses;       // one every kPoseSeconds from the start

    // Where the horse was at seconds of race time: between two poses it moves on evenly, over a
    // respawn it stands where it fell until it reappears, and after the last pose it stays there.
    [[nodiscard]] GhostPose PoseAt(double seconds) const;
    [[nodiscard]] bool Faster(const BestRun& other) const { return frames < other.frames; }

    // Text, as the store keeps it.
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] static std::optional<BestRun> Parse(std::string_view text);

    // The store: the run kept for the level, if it was won on this course.
    [[nodiscard]] static std::optional<BestRun> Load(const engine::SettingsStore& store, std::string_view set, int level,
                                                     std::string_view course);
    // Keeps run as the level's best unless one won on the same course is as fast. Returns whether it did.
    static bool KeepIfBest(engine::SettingsStore& store, std::string_view set, int level, const BestRun& run);
};

} // namespace game
