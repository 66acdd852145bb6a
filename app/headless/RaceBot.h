// RaceBot: the player's finger in a headless race. "hold" keeps it down; "smart" lifts it before
// a bar door or a stopping point that is not ready, as a careful player would; "idle" only
// taps to start and then leaves the race to the opponents.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/MathUtil.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace headless {

enum class BotKind { Hold, Smart, Idle };

inline constexpr engine::Vec2 kFingerAt{270.f, 480.f};   // where the finger touches the screen, in pixels

class RaceBot {
public:
    explicit RaceBot(BotKind kind) : kind(kind) {}

    // Whether the finger should be on the screen this frame.
    [[nodiscard]] bool WantsHold(engine::Engine& engine, const engine::SceneObject& horse);
    // Puts the finger down or lifts it as WantsHold says, before the frame; no horse: lifted.
    void MoveFinger(engine::Engine& engine, const engine::SceneObject* horse);

private:
    void FindHazards(engine::Engine& engine);

    struct Watch {
        bool seenBlocked = false;   // we have seen it shut (door down, platform away)
        bool cleared = false;       // then open again: go, and stop watching it
    };
    [[nodiscard]] bool Wait(const engine::SceneObject& hazard, bool open);

    BotKind kind;
    bool fingerDown = false;
    std::map<const void*, Watch> watches;   // by hazard; hazards live as long as the race
    // The course's doors, stopping points and platforms, found once: the course does not change.
    bool found = false;
    std::vector<engine::Handle<engine::SceneObject>> doors, stops, platforms;
};

} // namespace headless
