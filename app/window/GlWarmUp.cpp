#include "app/window/GlWarmUp.h"

#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#include <link.h>
#endif

namespace desktop {

namespace {

constexpr const char* kSdlGlLibrary = "libGL.so.1";   // what SDL's X11 video loads by default
constexpr const char* kMesaDriver = "swrast_dri.so";   // the software driver, the gallium drivers' one file

} // namespace

std::string GlWarmUp::GlLibraryPath(const char* sdlOpenGlLibrary) {
    return sdlOpenGlLibrary && sdlOpenGlLibrary[0] ? sdlOpenGlLibrary : kSdlGlLibrary;
}

std::string GlWarmUp::DriverPath(const char* driversPath, const std::string& mesaFolder) {
    const std::string path = driversPath ? driversPath : "";
    const std::string first = path.substr(0, path.find(':'));
    return (first.empty() ? mesaFolder + "/dri" : first) + "/" + kMesaDriver;
}

#ifdef __EMSCRIPTEN__

void GlWarmUp::Start() {}
void GlWarmUp::Finish() {}

#else

namespace {
constexpr const char* kMesaGlx = "libGLX_mesa.so.0";   // Mesa's GLX, which loads the driver
} // namespace

void GlWarmUp::Start() {
    if (loading.joinable() || !handles.empty()) return;
    // Read here, before the thread: the environment is not to be read while another thread may write it.
    const std::string glLibrary = GlLibraryPath(std::getenv("SDL_OPENGL_LIBRARY"));
    const char* driversPath = std::getenv("LIBGL_DRIVERS_PATH");
    const std::string drivers = driversPath ? driversPath : "";
    loading = std::thread([this, glLibrary, drivers] {
        // Bound at once, as GL's loaders open them, so that the symbols are resolved here rather
        // than when GL opens them again; the driver's for every library after it, as Mesa opens it.
        if (void* gl = dlopen(glLibrary.c_str(), RTLD_NOW | RTLD_LOCAL)) handles.push_back(gl);
        void* glx = dlopen(kMesaGlx, RTLD_NOW | RTLD_LOCAL);
        if (!glx) return;   // not Mesa: its driver is its own business
        handles.push_back(glx);
        char folder[4096] = {};
        if (dlinfo(glx, RTLD_DI_ORIGIN, folder) != 0 || !folder[0]) return;
        if (void* driver = dlopen(DriverPath(drivers.c_str(), folder).c_str(), RTLD_NOW | RTLD_GLOBAL)) handles.push_back(driver);
    });
}

void GlWarmUp::Finish() {
    if (loading.joinable()) loading.join();
    for (void* handle : handles) dlclose(handle);
    handles.clear();
}

#endif

} // namespace desktop
