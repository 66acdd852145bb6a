// WebPage: the game's side of its page in the browser — the window follows the page's size, links
// open in a new tab, a picture the game saves is downloaded, and the page's script can read what
// is on screen, the store and the frame times (the browser test reads them). Nothing happens on
// the desktop.
#pragma once

namespace engine {
class Engine;
}

namespace desktop {

class UiView;
class Window;

class WebPage {
public:
    // Life: while the window's frames run on this engine.
    void Attach(engine::Engine& engine);
    void Detach(engine::Engine& engine);

    // Frame: after each, with what was drawn (in the window's pixels) and how long the frame's work
    // took; a page resized or turned since resizes the window for the next frame.
    void FrameDone(engine::Engine& engine, const UiView& view, Window& window, double workSeconds);
};

} // namespace desktop
