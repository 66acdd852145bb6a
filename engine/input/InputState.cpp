/*
 * Collects pointer and key events as they arrive and hands them to the game once a frame.
 * BeginFrame copies the gathered counts and state into the per-frame fields, then clears the
 * counts. The start of a hold drops whatever was gathered and not yet latched.
 */
#include "engine/input/InputState.h"

namespace engine {

void InputState::PointerDown(Vec2 p) {
    hostPosition = p;
    if (heldByHost) {
        downForCover = true;
    } else if (!hostDown || downForCover) {
        ++hostPresses;
        downForCover = false;
    }
    hostDown = true;
}

void InputState::PointerUp(Vec2 p) {
    hostPosition = p;
    if (hostDown && !downForCover && !heldByHost) ++hostReleases;
    hostDown = false;
    downForCover = false;
}

void InputState::SetHeld(bool value) {
    if (value == heldByHost) return;
    heldByHost = value;
    if (!heldByHost) return;
    hostPresses = 0;
    // held is still the value last latched, so a release follows only a press the game has seen.
    hostReleases = held ? 1 : 0;
    downForCover = hostDown;
    keyPresses = {};
}

void InputState::BeginFrame() {
    // A tap that went down and up between two frames still counts as pressed and released.
    pressedThisFrame = hostPresses > 0;
    releasedThisFrame = hostReleases > 0;
    held = (hostDown && !downForCover) || pressedThisFrame;
    position = hostPosition;
    hostPresses = hostReleases = 0;
    keysThisFrame = keyPresses;
    keyPresses = {};
}

} // namespace engine
