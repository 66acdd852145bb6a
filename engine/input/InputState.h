// InputState: the first pointer and the keys, fed by the host and latched once a frame.
#pragma once

#include <array>

#include "engine/math/MathUtil.h"

namespace engine {

enum class Key { Escape, Home, Count };

class InputState {
public:
    // Host side: call any time between frames; presses and releases are kept until the frame reads them.
    void PointerDown(Vec2 position);
    void PointerUp(Vec2 position);
    void PointerMove(Vec2 position) { hostPosition = position; }
    void KeyPressed(Key key) { if (!heldByHost) keyPresses[static_cast<size_t>(key)] = true; }
    // While the host holds the game (an ad over it, the background) nothing fed reaches the game.
    // The pointer leaves the game as the hold begins — released once if the game saw it held —
    // and a pointer that went down during the hold stays the cover's until it goes up.
    void SetHeld(bool value);

    // Game side: what this frame saw
    [[nodiscard]] bool PointerPressedThisFrame() const { return pressedThisFrame; }
    [[nodiscard]] bool PointerHeld() const { return held; }
    [[nodiscard]] bool PointerReleasedThisFrame() const { return releasedThisFrame; }
    [[nodiscard]] Vec2 PointerPosition() const { return position; }   // pixels, origin bottom left
    [[nodiscard]] bool KeyPressedThisFrame(Key key) const { return keysThisFrame[static_cast<size_t>(key)]; }

    // The engine's frame start
    void BeginFrame();

private:
    // fed by the host
    bool hostDown = false;
    bool heldByHost = false;    // the host holds the game
    bool downForCover = false;  // the pointer went down before or during a hold: not the game's
    int hostPresses = 0;
    int hostReleases = 0;
    Vec2 hostPosition{0.f};
    std::array<bool, static_cast<size_t>(Key::Count)> keyPresses{};
    // latched for the frame
    bool pressedThisFrame = false;
    bool held = false;
    bool releasedThisFrame = false;
    Vec2 position{0.f};
    std::array<bool, static_cast<size_t>(Key::Count)> keysThisFrame{};
};

} // namespace engine
