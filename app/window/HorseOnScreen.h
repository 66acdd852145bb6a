// HorseOnScreen: how large the player's horse reads in a picture — the box, in pixels, that the
// drawn horse's bounds cover when the race camera sees them.
#pragma once

#include <algorithm>
#include <optional>

namespace engine {
class Engine;
}

namespace desktop {

struct ScreenBox {
    float x = 0.f, y = 0.f;   // pixels from the picture's top left
    float w = 0.f, h = 0.f;   // pixels

    [[nodiscard]] float Smaller() const { return std::min(w, h); }
};

// Measuring: the part of the box that lies inside a picture of width x height pixels. Empty when
// the main camera sees no player's horse: there is none, it is put away for its rag doll, part of
// it is behind the camera, or it is wholly off the picture.
[[nodiscard]] std::optional<ScreenBox> PlayerHorseBox(engine::Engine& engine, int width, int height);

} // namespace desktop
