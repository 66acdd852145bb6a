#include "engine/input/InputState.h"

namespace engine {

void InputState::PointerDown(Vec2 p) {
    hostPosition = p;
    if (!hostDown) ++hostPresses;
    hostDown = true;
}

void InputState::PointerUp(Vec2 p) {
    hostPosition = p;
    if (hostDown) ++hostReleases;
    hostDown = false;
}

void InputState::BeginFrame() {
    // A tap that went down and up between two frames still counts as pressed and released.
    pressedThisFrame = hostPresses > 0;
    releasedThisFrame = hostReleases > 0;
    held = hostDown || pressedThisFrame;
    position = hostPosition;
    hostPresses = hostReleases = 0;
    keysThisFrame = keyPresses;
    keyPresses = {};
}

} // namespace engine
