// Window: the game's SDL window with its OpenGL context (3.3 core; ES 3.0 in the browser), and the events it hears.
#pragma once

#include <string>

#include "app/window/GlWarmUp.h"

struct SDL_Window;

namespace desktop {

struct WindowOptions {
    std::string title = "gallop";
    int width = 540;        // pixels (portrait, as on a phone)
    int height = 960;       // pixels
    bool visible = true;    // false: tools that only read the pictures back
    bool vsync = true;      // pace frames to the display where it can
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Whether SDL reaches a real display (not its offscreen or dummy stand-ins); a real one stays
    // open for the window that follows.
    [[nodiscard]] static bool DisplayAvailable();

    // Life: Open reports why it failed in error; Close is safe to repeat. StartVideo is Open's
    // first stage, callable before it (once is enough): SDL's video start may fork a D-Bus helper,
    // which is only safe while the process has no other thread; it starts loading GL on a thread
    // of its own once that fork is behind it.
    bool StartVideo(std::string& error);
    bool Open(const WindowOptions& options, std::string& error);
    void Close();

    // Frame
    void Swap();
    [[nodiscard]] bool VsyncOn() const { return vsyncOn; }   // false: the host caps its own rate
    [[nodiscard]] int Width() const;    // drawable pixels
    [[nodiscard]] int Height() const;
    [[nodiscard]] float PixelsPerPoint() const;   // drawable pixels per window point (SDL's pointer unit)
    [[nodiscard]] SDL_Window* Handle() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;   // the SDL_GLContext
    bool vsyncOn = false;
    bool videoStarted = false;
    GlWarmUp glWarmUp;         // GL's libraries loading while the display starts, until the context is made
};

} // namespace desktop
