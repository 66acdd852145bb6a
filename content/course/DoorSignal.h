// DoorSignal: the lamps and the line on the ground in front of a bar door, lit from the door's own
// cycle — red while it is down, amber while it is about to lift or to drop (the line's three parts
// going out one by one, a count down to the change), green while it is up. It only reads the door;
// the door moves as it always has.
#pragma once

#include <array>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

namespace content {

class DoorSignal final : public engine::Component {
public:
    enum class Aspect { Stop, LiftingSoon, Go, DroppingSoon };
    static constexpr int kCountLamps = 3;

    // Scene data
    engine::Handle<engine::Animator> door;   // the door's animator: its clip is the door's cycle
    float warnSeconds = 1.2f;                // seconds of game time before a lift or a drop that the amber lamp shows
    // Painted each frame: the lamp both posts wear, and the line's parts from left to right.
    std::shared_ptr<engine::Material> lamp;
    std::array<std::shared_ptr<engine::Material>, kCountLamps> countLamps;

    // Reading: what the lamps show, as of this frame's door.
    [[nodiscard]] Aspect Shown() const { return aspect; }
    [[nodiscard]] int CountLit() const { return countLit; }   // the line's parts lit, 0 .. kCountLamps

    // Engine hooks: after the animators, so the lamps show where the door stands this frame.
    void LateUpdate() override;

private:
    void Paint() const;

    Aspect aspect = Aspect::Stop;
    int countLit = 0;
};

} // namespace content
