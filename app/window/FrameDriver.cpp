#include "app/window/FrameDriver.h"

#include <chrono>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace desktop {

#ifdef __EMSCRIPTEN__

namespace {

// The frame the browser calls: a copy the page keeps, since the caller's stack does not last.
std::function<FrameEnd()>& BrowserFrame() {
    static std::function<FrameEnd()> frame;
    return frame;
}

void RunBrowserFrame() {
    if (BrowserFrame()() != FrameEnd::Continue) emscripten_cancel_main_loop();
}

} // namespace

FrameEnd DriveFrames(const std::function<FrameEnd()>& frame, bool) {
    BrowserFrame() = frame;
    // 0 frames a second: the browser's animation frame sets the pace. The last argument ends this
    // call here (an exception through the callers) instead of returning into them.
    emscripten_set_main_loop(RunBrowserFrame, 0, 1);
    return FrameEnd::Closed;
}

#else

namespace {

constexpr double kCappedFrame = 1.0 / 60.0;   // seconds per frame when the display sets no pace

using Steady = std::chrono::steady_clock;

} // namespace

FrameEnd DriveFrames(const std::function<FrameEnd()>& frame, bool capRate) {
    while (true) {
        const auto frameStart = Steady::now();
        if (const FrameEnd end = frame(); end != FrameEnd::Continue) return end;
        if (capRate)
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Steady::duration>(
                                                           std::chrono::duration<double>(kCappedFrame)));
    }
}

#endif

} // namespace desktop
