// WindowPresence: whether the window can be seen — not while it is minimised or hidden — from
// SDL's window events, for the application's pause. The focus is no reason: a window left
// unfocused is still watched, and without a window manager its return is never told.
#pragma once

#include <cstdint>

namespace desktop {

class WindowPresence {
public:
    // Hears one SDL window event (SDL_WINDOWEVENT_*); returns whether that changed Away.
    bool Hear(uint8_t windowEvent);
    // Away as a phone's app in the background: its game is held until the window is back.
    [[nodiscard]] bool Away() const { return minimised || hidden; }

private:
    bool minimised = false;
    bool hidden = false;
};

} // namespace desktop
