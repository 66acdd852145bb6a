#include "app/headless/RaceBot.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace headless {

using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kDoorLook = 3.0f;   // how far ahead a door makes the bot stop and watch
constexpr float kStopLook = 3.5f;   // the same for a stopping point
constexpr float kCorridor = 2.4f;   // half the width in which a hazard counts as ahead

// Distance ahead along the horse's heading, or a negative number when not in its way.
float Ahead(const SceneObject& horse, const SceneObject& hazard) {
    const Vec3 d = hazard.GetTransform().Position() - horse.GetTransform().Position();
    const Vec3 f = horse.GetTransform().Forward();
    const float along = glm::dot(d, f);
    const float across = glm::length(d - f * along - Vec3{0.f, d.y, 0.f});
    return across < kCorridor ? along : -1.f;
}

} // namespace

void RaceBot::MoveFinger(engine::Engine& engine, const SceneObject* horse) {
    const bool hold = horse && WantsHold(engine, *horse);
    if (hold == fingerDown) return;
    if (hold) engine.Input().PointerDown(kFingerAt);
    else engine.Input().PointerUp(kFingerAt);
    fingerDown = hold;
}

bool RaceBot::Wait(const SceneObject& hazard, bool open) {
    Watch& w = watches[&hazard];
    if (w.cleared) return false;
    if (!open) {
        w.seenBlocked = true;
        return true;
    }
    // Open, but only a window that we saw begin is known to be long enough.
    if (w.seenBlocked) {
        w.cleared = true;
        return false;
    }
    return true;
}

void RaceBot::FindHazards(engine::Engine& engine) {
    found = true;
    for (SceneObject* o : engine.FindGameObjectsWithTag("Hurdle"))
        if (o->Name() == "BarDoor") doors.emplace_back(*o);   // bales are jumped from their pads
    for (SceneObject* o : engine.FindGameObjectsWithTag("StopingPoint")) stops.emplace_back(*o);
    for (SceneObject* o : engine.FindGameObjectsWithTag("MovingTrack")) platforms.emplace_back(*o);
}

bool RaceBot::WantsHold(engine::Engine& engine, const SceneObject& horse) {
    if (kind == BotKind::Hold) return true;
    if (kind == BotKind::Idle) return false;
    if (!found) FindHazards(engine);

    for (const auto& handle : doors) {
        const SceneObject* door = handle.Get();
        if (!door) continue;
        const float d = Ahead(horse, *door);
        if (d <= 0.f || d > kDoorLook) continue;
        const bool open = door->GetTransform().Position().y > 3.3f;   // fully lifted
        if (Wait(*door, open)) return false;
    }
    for (const auto& handle : stops) {
        const SceneObject* stop = handle.Get();
        if (!stop) continue;
        const float d = Ahead(horse, *stop);
        if (d <= 0.f || d > kStopLook) continue;
        // The platform that serves this stopping point lies just beyond it.
        bool home = false;
        for (const auto& p : platforms) {
            const SceneObject* platform = p.Get();
            if (!platform) continue;
            const Vec3 offset = platform->GetTransform().Position() - stop->GetTransform().Position();
            const Vec3 f = stop->GetTransform().Forward();
            const float along = glm::dot(offset, f);
            if (along < 0.f || along > 8.f) continue;
            const float across = std::abs(glm::dot(offset, stop->GetTransform().Right()));
            if (across > 8.f) continue;
            home = across < 0.05f;
        }
        if (Wait(*stop, home)) return false;
    }
    return true;
}

} // namespace headless
