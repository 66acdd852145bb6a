/*
 * Turns the phase and remaining time of a bar door's cycle into an aspect and a count of lit line
 * parts, once a frame. LateUpdate stores both before calling Paint, which reads them and recolours
 * the materials in place. Both posts' lamps share one material, so they change together.
 */
#include "content/course/DoorSignal.h"

#include <algorithm>
#include <cmath>

#include "content/look/DangerLook.h"
#include "engine/anim/Animator.h"
#include "game/track/BarDoorCycle.h"

namespace content {

namespace {

engine::Color LitColour(DoorSignal::Aspect aspect) {
    switch (aspect) {
        case DoorSignal::Aspect::Stop: return danger::kStopLit;
        case DoorSignal::Aspect::Go: return danger::kGoLit;
        default: return danger::kReadyLit;
    }
}

} // namespace

void DoorSignal::LateUpdate() {
    const engine::Animator* animator = door.Get();
    const auto reading = animator ? game::ReadBarDoor(*animator) : std::nullopt;
    // Without a door or a reading, the last aspect, count and colours stay.
    if (!reading) return;
    const bool soon = reading->secondsToChange <= warnSeconds;
    switch (reading->phase) {
        case game::DoorPhase::Closed: aspect = soon ? Aspect::LiftingSoon : Aspect::Stop; break;
        // A lifting door is clear of a horse's head before the horse reaches it.
        case game::DoorPhase::Lifting: aspect = Aspect::Go; break;
        case game::DoorPhase::Open: aspect = soon ? Aspect::DroppingSoon : Aspect::Go; break;
        case game::DoorPhase::Dropping: aspect = Aspect::Stop; break;
    }
    const bool counting = aspect == Aspect::LiftingSoon || aspect == Aspect::DroppingSoon;
    // Rounding up keeps a part lit until its whole share has run out: with 1.2 s of warning, 0.7 s
    // left gives ceil(1.75) = 2. The clamp keeps one part lit at 0 s, and the warnSeconds test
    // prevents a division by zero.
    countLit = counting && warnSeconds > 0.f
                   ? std::clamp(static_cast<int>(std::ceil(reading->secondsToChange / warnSeconds * kCountLamps)), 1, kCountLamps)
                   : 0;
    Paint();
}

void DoorSignal::Paint() const {
    const engine::Color lit = LitColour(aspect);
    if (lamp) lamp->color = lit;
    // Counting, the line goes out from the right; otherwise it is whole.
    const bool counting = aspect == Aspect::LiftingSoon || aspect == Aspect::DroppingSoon;
    for (int i = 0; i < kCountLamps; ++i)
        if (const auto& part = countLamps[static_cast<size_t>(i)]) part->color = !counting || i < countLit ? lit : danger::kLineDark;
}

} // namespace content
