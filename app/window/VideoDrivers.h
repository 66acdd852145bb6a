// VideoDrivers: which of SDL's video drivers the window may try, so that a start without a
// Wayland session stays as quiet as the README promises.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the desktop's environment says about the video drivers.
struct VideoEnvironment {
    const char* chosenDriver = nullptr;     // SDL_VIDEODRIVER, as the user set it
    const char* waylandDisplay = nullptr;   // WAYLAND_DISPLAY
    const char* runtimeFolder = nullptr;    // XDG_RUNTIME_DIR
};

// The drivers to try, in SDL's order, when Wayland cannot be reached: libwayland prints an error
// line of its own when it looks for its socket without an absolute runtime folder, and it could not
// connect there anyway. Nothing (SDL's own choice) when Wayland is reachable or the user chose a driver.
[[nodiscard]] std::optional<std::string> VideoDriversToTry(const VideoEnvironment& environment,
                                                           const std::vector<std::string>& drivers);

// Tells SDL the drivers to try for this process's environment; before the video subsystem starts.
void ChooseVideoDrivers();

} // namespace desktop
