#include "app/window/Window.h"

#include <cstdlib>
#include <cstring>

#include <SDL2/SDL.h>

#include "app/window/Gl.h"
#include "app/window/VideoDrivers.h"

namespace desktop {

namespace {

// The window takes no typed text (a click and the back key are all it reads), so the compose
// table Xlib parses for the input method as the display starts — thousands of lines for a UTF-8
// locale, a tenth of the way to the first frame — is left out, unless the user names one.
void LeaveOutComposeTable() {
#ifndef __EMSCRIPTEN__
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

} // namespace

Window::~Window() { Close(); }

bool Window::DisplayAvailable() {
    LeaveOutComposeTable();
    ChooseVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without an X or Wayland server SDL still starts on these, but nobody would see a window.
    const bool real = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    // A real display stays open for the window that follows: opening it again costs the start-up a second connection.
    if (!real) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

bool Window::StartVideo(std::string& error) {
    if (videoStarted) return true;
    LeaveOutComposeTable();   // while no thread of ours reads the environment
    ChooseVideoDrivers();
    // SDL's own start connects to D-Bus, whose autolaunch forks a helper where no session bus
    // runs; the display's start after it forks nothing, so the GL libraries load meanwhile.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    glWarmUp.Start();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        glWarmUp.Finish();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        return false;
    }
    videoStarted = true;
    return true;
}

bool Window::Open(const WindowOptions& options, std::string& error) {
    if (!StartVideo(error)) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlContextMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlContextMinor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlContextEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
        error = SDL_GetError();
        Close();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    glWarmUp.Finish();   // GL holds its libraries now
    vsyncOn = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsyncOn) SDL_GL_SetSwapInterval(0);
    return true;
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    glWarmUp.Finish();
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    videoStarted = false;
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

float Window::PixelsPerPoint() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(window, &points, &h);
    return points > 0 ? static_cast<float>(Width()) / static_cast<float>(points) : 1.f;
}

} // namespace desktop
