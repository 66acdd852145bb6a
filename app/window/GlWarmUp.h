// GlWarmUp: loads the GL library and its driver on a thread while the display starts, so that the
// window's context finds them in memory instead of loading them on the way to the first frame.
#pragma once

#include <string>
#include <thread>
#include <vector>

namespace desktop {

class GlWarmUp {
public:
    GlWarmUp() = default;
    ~GlWarmUp() { Finish(); }
    GlWarmUp(const GlWarmUp&) = delete;
    GlWarmUp& operator=(const GlWarmUp&) = delete;

    // Life: Start after the last fork of the process's start (the display's D-Bus helper), so that
    // no child is forked while this thread holds the loader's lock. Finish, once the context is
    // made, waits for the thread and lets go of the libraries, which stay loaded while GL holds
    // them. A second call does nothing.
    void Start();
    void Finish();

    // Where the libraries are: the GL library SDL loads (SDL_OPENGL_LIBRARY, else its own
    // choice), and Mesa's driver — the software one, which is the same file as every gallium
    // driver, so it stands for the display's own — in the first folder of LIBGL_DRIVERS_PATH,
    // else in the folder beside Mesa's GLX library.
    [[nodiscard]] static std::string GlLibraryPath(const char* sdlOpenGlLibrary);
    [[nodiscard]] static std::string DriverPath(const char* driversPath, const std::string& mesaFolder);

private:
    std::thread loading;
    std::vector<void*> handles;   // the libraries' references, until Finish
};

} // namespace desktop
