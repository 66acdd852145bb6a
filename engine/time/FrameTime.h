// FrameTime: game time (scaled, stops at time scale 0) and real time, as the frame saw them.
#pragma once

#include <cstdint>

#include "engine/time/Clock.h"

namespace engine {

class FrameTime {
public:
    // What the game reads (seconds, as floats)
    [[nodiscard]] float DeltaTime() const { return static_cast<float>(TicksToSeconds(gameDelta)); }
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(TicksToSeconds(realDelta)); }
    [[nodiscard]] double GameSeconds() const { return TicksToSeconds(gameNow); }
    [[nodiscard]] double RealtimeSinceStartup() const { return TicksToSeconds(realNow); }
    [[nodiscard]] float TimeScale() const { return timeScale; }
    [[nodiscard]] int64_t FrameCount() const { return frameCount; }

    // The game sets the time scale; 0 is the pause.
    void SetTimeScale(float scale) { timeScale = scale < 0.f ? 0.f : scale; }

    // The host holds the game (in the background, under an ad): while held, frames pass and
    // neither game time nor real time moves; the time scale stays as the game set it.
    void SetHeld(bool value) { held = value; }
    [[nodiscard]] bool Held() const { return held; }

    // Integer ticks, for waits that must not drift
    [[nodiscard]] int64_t GameTicks() const { return gameNow; }
    [[nodiscard]] int64_t RealTicks() const { return realNow; }
    [[nodiscard]] int64_t GameDeltaTicks() const { return gameDelta; }

    // The engine's frame start: the real time that passed since the last frame, clamped.
    void Advance(int64_t realTicks, int64_t maxFrameTicks);

private:
    int64_t gameNow = 0;
    int64_t realNow = 0;
    int64_t gameDelta = 0;
    int64_t realDelta = 0;
    int64_t frameCount = 0;
    float timeScale = 1.f;   // game seconds per real second
    bool held = false;       // the host holds the game: no time passes for it
    double gameRemainder = 0;   // scaled fractions of a tick, carried so a slow motion does not drift
};

} // namespace engine
