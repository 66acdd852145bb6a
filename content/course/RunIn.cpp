#include "content/course/RunIn.h"

#include <algorithm>
#include <cmath>

#include "game/race/TaskManager.h"
#include "game/track/PlayerManager.h"

namespace content {

namespace {

constexpr float kRespawnSeconds = game::TaskManager::kRespawnDelay;   // seconds a dead horse stays away
constexpr float kRunSpeed = game::PlayerManager::kRunSpeed;          // units per second: the player's horse, the fastest
constexpr float kMinRunIn = 2.f;          // units: room to see the danger coming
constexpr int kPhaseSamples = 64;         // moments of the deadly part of the cycle tried
constexpr int kShiftSamples = 200;        // moments of the whole cycle tried as the shift

// How far outside the deadly part [0, deadly) of the cycle a moment lies, negative inside.
float Clearance(float t, float deadly, float period) {
    const float x = std::fmod(std::fmod(t, period) + period, period);
    if (x < deadly) return -std::min(x, deadly - x);
    return std::min(x - deadly, period - x);
}

// The worst margin by which a horse that dies at some moment of the deadly part, and so comes back
// `shift` later (modulo the cycle) each time, gets through on its second or its third try.
float WorstMargin(float shift, float deadly, float period) {
    float worst = period;
    for (int i = 0; i <= kPhaseSamples; ++i) {
        const float died = deadly * static_cast<float>(i) / kPhaseSamples;
        worst = std::min(worst, std::max(Clearance(died + shift, deadly, period), Clearance(died + 2.f * shift, deadly, period)));
    }
    return worst;
}

} // namespace

float RunIn(const TimedDanger& danger) {
    const float period = danger.period;
    const float deadly = std::min(period, danger.deadly);
    // The part of the cycle with the widest margin, even where that makes the run-in long: a door
    // that is down for most of its cycle leaves a narrow choice, and a shorter trip with a thinner
    // margin is lost to a frame's difference in where the horse dies.
    float bestShift = 0.f, bestMargin = -period;
    for (int i = 0; i < kShiftSamples; ++i) {
        const float shift = period * static_cast<float>(i) / kShiftSamples;
        if (const float m = WorstMargin(shift, deadly, period); m > bestMargin) bestMargin = m, bestShift = shift;
    }
    // The whole trip back: the wait, then the run from the checkpoint to the danger.
    float trip = bestShift;
    const float shortest = kRespawnSeconds + (kMinRunIn + danger.checkpointToDanger) / kRunSpeed;
    while (trip < shortest) trip += period;
    return (trip - kRespawnSeconds) * kRunSpeed - danger.checkpointToDanger;
}

} // namespace content
