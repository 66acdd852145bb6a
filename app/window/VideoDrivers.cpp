/*
 * Keeps SDL from trying Wayland when the environment gives no absolute path to its socket.
 * ChooseVideoDrivers must run before SDL's video starts, since the hint is read then.
 */
#include "app/window/VideoDrivers.h"

#include <cstdlib>

#include <SDL2/SDL.h>

namespace desktop {

namespace {

bool Absolute(const char* path) { return path && path[0] == '/'; }

} // namespace

// Nothing returned means SDL's own choice stands, as it does when the user has named a driver.
std::optional<std::string> VideoDriversToTry(const VideoEnvironment& environment, const std::vector<std::string>& drivers) {
    if (environment.chosenDriver && environment.chosenDriver[0] != '\0') return std::nullopt;
    // An absolute display names the socket itself; otherwise it lies in the runtime folder.
    if (Absolute(environment.waylandDisplay) || Absolute(environment.runtimeFolder)) return std::nullopt;
    // The order is kept: x11, wayland, dummy becomes "x11,dummy".
    std::string others;
    for (const std::string& driver : drivers) {
        if (driver == "wayland") continue;
        if (!others.empty()) others += ',';
        others += driver;
    }
    return others;
}

void ChooseVideoDrivers() {
    std::vector<std::string> drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (const char* name = SDL_GetVideoDriver(i)) drivers.emplace_back(name);
    const VideoEnvironment environment{std::getenv("SDL_VIDEODRIVER"), std::getenv("WAYLAND_DISPLAY"),
                                       std::getenv("XDG_RUNTIME_DIR")};
    if (const auto list = VideoDriversToTry(environment, drivers)) SDL_SetHint(SDL_HINT_VIDEODRIVER, list->c_str());
}

} // namespace desktop
