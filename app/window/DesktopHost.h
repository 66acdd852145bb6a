// DesktopHost: the game's window, its 3D and UI passes and its sound, around one engine —
// it feeds the engine the pointer, the keys and the focus, and draws what the engine holds.
// It holds no game rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/window/EffectLayer.h"
#include "app/window/EffectWatch.h"
#include "app/window/SceneRenderer.h"
#include "app/window/SceneView.h"
#include "app/window/SoundPlayer.h"
#include "app/window/StartupTimes.h"
#include "app/window/UiRenderer.h"
#include "app/window/UiView.h"
#include "app/window/WebPage.h"
#include "app/window/Window.h"
#include "app/window/WindowPresence.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class Button;
} // namespace engine

namespace desktop {

// One run of the window's frame loop: what a frame of the game is and what follows it.
struct FrameLoop {
    std::function<bool()> step;                 // one frame of the game; false ends the loop
    std::function<void()> afterFrame;           // once the frame is on screen (may be empty)
    bool capRate = true;                        // without the display's pace, sleep to 60 frames a second
};

class DesktopHost {
public:
    DesktopHost() = default;
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Life: opens in this order and closes in the reverse one. Open makes only what the first
    // frame needs — the window, the UI's renderer, a font of the texts on screen — so that the
    // game shows at once, and starts the whole font and the icons on threads of their own; the
    // 3D programs are built for the first frame that shows the world. After the first frame the
    // opening goes on one step a frame, so that no frame of the splash waits for all of them:
    // the whole font and the icons taken in, the 3D programs built, the sound device opened
    // (which may wait long on a machine without one). Run does that after each frame; a tool
    // that draws without Run finishes at once. Once finished, both do nothing.
    bool Open(const WindowOptions& options, bool withSound, std::string& error);
    // Open's first stage, for a caller that starts threads of its own before Open: call it first.
    bool StartVideo(std::string& error) { return window.StartVideo(error); }
    void ContinueOpening();
    void FinishOpening();
    void Close();

    // Loop: events, the step, sound, drawing and the swap, frame after frame, until the window
    // closes (returns false) or the step ends it (returns true).
    bool Run(engine::Engine& engine, const FrameLoop& loop);

    // Frame, in order: events before the engine's Tick; sound, drawing and the swap after it.
    // Events returns false once the window was closed. Escape is the back key (BackKey.h).
    bool Events(engine::Engine& engine);
    void SyncSound(engine::Engine& engine);
    void Draw(engine::Engine& engine, float deltaSeconds);
    // The effects follow the frame the engine just ran, once a frame (Draw does it too), so a
    // tool that runs frames without drawing them still shows what they started.
    void WatchEffects(engine::Engine& engine);
    // The next Draw makes sure the font has every character on screen (a picture taken at once).
    void CheckTextNextDraw() { framesSinceTextCheck = kTextCheckFrames; }
    void Swap() { window.Swap(); }
    // Whether the frame the engine just ran is fit to be seen: not one whose scene came in at its
    // end and has not started (an unplaced camera, unfilled screens); the last frame stays up instead.
    [[nodiscard]] static bool WorthShowing(const engine::Engine& engine);

    // Clicking by name, for tools: draws the frame, then presses the topmost button of that
    // name the player would see. Returns whether there was one that took the press.
    bool Click(engine::Engine& engine, std::string_view buttonName);
    // Holding by name, for tools: the topmost button of that name shows pressed, as under a
    // finger that has not let go, until the next release. Returns whether there was one.
    bool Hold(engine::Engine& engine, std::string_view buttonName);
    // Scrolling for tools: draws the frame, then scrolls the topmost scroll view under the window's
    // middle by that many window pixels, as the wheel does (positive shows what lies further down).
    // Returns whether a view was there.
    bool ScrollMiddle(engine::Engine& engine, float pixels);
    // Looking, for tools: what the UI pass would draw now and where a click would go, gathered
    // without drawing; valid until the next frame.
    const UiView& LookAt(engine::Engine& engine);

    // Reading back: the picture just drawn, RGBA rows from the top.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // Answers the game's screenshot request, if any, with the frame just drawn (before Swap).
    void DeliverScreenshot(engine::Engine& engine) const;

    [[nodiscard]] const Window& GetWindow() const { return window; }
    [[nodiscard]] const std::string& SoundNote() const { return soundNote; }

private:
    Window window;
    WindowPresence presence;                  // minimised, hidden or unfocused: the app is paused
    WebPage page;                             // in the browser: the page's links, downloads and test readings
    SceneRenderer scene;
    UiRenderer ui;
    SoundPlayer sound;
    SceneView sceneView;
    UiView uiView;
    UiLayers uiLayers;                        // this frame's plan of what the UI pass really draws
    EffectWatch effectWatch;
    EffectLayer effects;
    int64_t effectsFrame = -1;                // the engine frame the effects last followed
    bool sceneLoaded = false, uiLoaded = false;
    bool worldRefused = false;                // the 3D programs failed to build: said once, the world left out
    bool soundWanted = false;                 // the sound device opens once the first frames are up
    bool soundOpen = false;                   // the sources are followed from then on
    enum class Opening { Font, World, Sound, Done };
    Opening opening = Opening::Done;          // the next step of the opening after the first frame
    // The 3D programs, once: on failure the world is left out of the picture and the rest still draws.
    void LoadWorld();
    StartupTimes startup;                     // the opening scenes' first frames, for the log
    std::string soundNote;
    std::string textScratch;                  // reused each time the texts are checked against the font
    static constexpr int kTextCheckFrames = 30;   // frames between checks that the font has every character shown
    int framesSinceTextCheck = 1 << 20;
    // A click's press, remembered: paid coins fly from the button that won them.
    bool Pressed(engine::Engine& engine, engine::Button& button);
    // The way across the screen of coins the wallet just gained.
    void RoutePayment(engine::Engine& engine, CoinPayment& paid);

    engine::Handle<engine::Button> pressed;   // the button under the pointer when it went down
    struct RecentClick {
        engine::Handle<engine::Button> button;   // while it lasts
        double at = -1e9;                        // the engine's real seconds since start-up
    };
    std::array<RecentClick, 4> recentClicks{};         // the latest last
    bool dragging = false;                    // the pointer went down off the buttons and is held
    float dragY = 0.f;                        // window pixels: where the drag was last seen
};

} // namespace desktop
