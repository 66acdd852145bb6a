/*
 * Folds SDL's window events into two independent flags and reports an event only when it flips
 * their combined result.
 */
#include "app/window/WindowPresence.h"

#include <SDL2/SDL.h>

namespace desktop {

bool WindowPresence::Hear(uint8_t windowEvent) {
    const bool before = Away();
    switch (windowEvent) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: hidden = false; break;
        default: break;
    }
    // Minimising an already hidden window returns false, since Away was true before.
    return Away() != before;
}

} // namespace desktop
