// BarDoorCycle: where a bar door stands in its cycle — down, lifting, up or dropping, and how long
// until that changes — read off the clip its animator plays, for whatever shows the door's state.
#pragma once

#include <optional>

namespace engine {
class Animator;
}

namespace game {

enum class DoorPhase { Closed, Lifting, Open, Dropping };

struct DoorReading {
    DoorPhase phase = DoorPhase::Closed;
    float secondsToChange = 0.f;   // seconds of game time until the next phase begins
};

// Reading: nothing while the animator plays no clip that moves its door up and down. The door is
// closed at the lowest height its clip reaches and open at the highest.
[[nodiscard]] std::optional<DoorReading> ReadBarDoor(const engine::Animator& door);

} // namespace game
