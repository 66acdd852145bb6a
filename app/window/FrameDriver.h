// FrameDriver: what calls the window's frame, over and over: its own loop on the desktop, the
// browser's animation frames on the web (a page may not block), so the frame is written once.
#pragma once

#include <functional>

namespace desktop {

enum class FrameEnd { Continue, Finished, Closed };

// Calls frame until it answers Finished or Closed and returns that answer. On the desktop,
// capRate sleeps out the rest of a 1/60 s frame (for displays that set no pace). In the browser
// the display paces every frame and the call never returns; the browser calls a copy of frame
// after the caller's stack has gone, so what it refers to must live elsewhere (the heap).
FrameEnd DriveFrames(const std::function<FrameEnd()>& frame, bool capRate);

} // namespace desktop
