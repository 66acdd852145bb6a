#include "app/window/DesktopHost.h"

#include <algorithm>
#include <chrono>

#include <SDL2/SDL.h>

#include "app/window/BackKey.h"
#include "app/window/EffectPainter.h"
#include "app/window/EffectSounds.h"
#include "app/window/FrameDriver.h"
#include "app/window/Gl.h"
#include "app/window/Haze.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/progression/WalletLabel.h"

namespace desktop {

namespace {

constexpr float kWheelPixels = 60.f;   // window pixels a scroll view moves per notch of the wheel
// Real seconds from a click to coins paid for it, for them to fly from that button. The engine's
// real time stands still under a full-screen ad, so a video's wait does not count.
constexpr double kClickWinsSeconds = 1.5;

using Steady = std::chrono::steady_clock;

} // namespace

DesktopHost::~DesktopHost() { Close(); }

bool DesktopHost::Open(const WindowOptions& options, bool withSound, std::string& error) {
    // Video first: its start may fork, which is safe only before the font's threads exist.
    if (!window.StartVideo(error)) {
        Close();
        return false;
    }
    ui.Prepare("");   // the whole font and the icons are made while the window opens and the splash shows
    if (!window.Open(options, error)) {
        Close();
        return false;
    }
    std::string fontNote;
    if (!ui.Load(fontNote)) engine::Log::Warning(fontNote);
    uiLoaded = true;
    soundWanted = withSound;
    soundOpen = false;
    opening = Opening::Font;
    return true;
}

void DesktopHost::ContinueOpening() {
    if (!uiLoaded) return;
    switch (opening) {
        case Opening::Font: {
            std::string fontNote;
            if (!ui.Complete(fontNote)) engine::Log::Warning(fontNote);
            opening = Opening::World;
            return;
        }
        case Opening::World:
            LoadWorld();
            opening = Opening::Sound;
            return;
        case Opening::Sound:
            if (soundWanted) {
                sound.Open(soundNote);
                engine::Log::Info(soundNote);
            }
            soundOpen = soundWanted;
            opening = Opening::Done;
            return;
        case Opening::Done: return;
    }
}

void DesktopHost::FinishOpening() {
    while (uiLoaded && opening != Opening::Done) ContinueOpening();
}

void DesktopHost::LoadWorld() {
    if (sceneLoaded || worldRefused) return;
    std::string error;
    sceneLoaded = scene.Load(error);
    worldRefused = !sceneLoaded;
    if (worldRefused) engine::Log::Error("the 3D pass cannot be drawn: " + error);
}

void DesktopHost::Close() {
    sound.Close();
    soundOpen = false;
    ui.Unload();   // also when only prepared: its threads end here
    uiLoaded = false;
    opening = Opening::Done;
    if (sceneLoaded) scene.Unload();
    sceneLoaded = false;
    worldRefused = false;
    window.Close();
}

bool DesktopHost::Run(engine::Engine& engine, const FrameLoop& loop) {
    page.Attach(engine);
    // Everything by value but the host and the engine: in the browser the frames run after this
    // call has gone (FrameDriver.h).
    const FrameEnd end = DriveFrames(
        [this, &engine, loop, last = Steady::now()]() mutable {
            const auto frameStart = Steady::now();
            if (!Events(engine)) return FrameEnd::Closed;
            if (!loop.step()) return FrameEnd::Finished;
            SyncSound(engine);
            if (WorthShowing(engine)) {
                Draw(engine, std::chrono::duration<float>(frameStart - last).count());
                DeliverScreenshot(engine);
                Swap();
                if (!startup.Done()) startup.Shown(engine.Scenes().ActiveSceneName(), game::Strings::mainMenu);   // the start-up ends there
                ContinueOpening();
            }
            if (loop.afterFrame) loop.afterFrame();
            page.FrameDone(engine, uiView, window, std::chrono::duration<double>(Steady::now() - frameStart).count());
            last = frameStart;
            return FrameEnd::Continue;
        },
        loop.capRate && !window.VsyncOn());
    page.Detach(engine);
    return end == FrameEnd::Finished;
}

bool DesktopHost::WorthShowing(const engine::Engine& engine) { return !engine.ActiveSceneFresh(); }

bool DesktopHost::Events(engine::Engine& engine) {
    engine::InputState& input = engine.Input();
    const float height = static_cast<float>(window.Height());
    // SDL tells the pointer in the window's points; the screens are laid out in its pixels, which
    // a browser on a phone (or any high-density display) has two or three of per point.
    const float scale = window.PixelsPerPoint();
    auto at = [scale](int x, int y) { return glm::vec2{static_cast<float>(x) * scale, static_cast<float>(y) * scale}; };
    // The engine counts pointer pixels from the bottom left, the window from the top left.
    auto toEngine = [&](int x, int y) { return engine::Vec2{at(x, y).x, height - at(x, y).y}; };
    SDL_Event e;
    bool open = true, back = false;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                input.PointerDown(toEngine(e.button.x, e.button.y));
                pressed = uiView.ButtonAt(at(e.button.x, e.button.y));
                if (pressed) pressed->SetHeld(true);
                dragY = at(e.button.x, e.button.y).y;
                dragging = !pressed;   // a press off the buttons may drag a scroll view
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                input.PointerUp(toEngine(e.button.x, e.button.y));
                // A click is a press and a release on the same button; it presses once.
                if (pressed) pressed->SetHeld(false);
                if (pressed && uiView.ButtonAt(at(e.button.x, e.button.y)) == pressed.Get())
                    Pressed(engine, *pressed);
                pressed = nullptr;
                dragging = false;
                break;
            case SDL_MOUSEMOTION:
                input.PointerMove(toEngine(e.motion.x, e.motion.y));
                // Sliding off a held button lets it up; sliding back holds it again, as a release there would still click it.
                if (pressed) pressed->SetHeld(uiView.ButtonAt(at(e.motion.x, e.motion.y)) == pressed.Get());
                if (dragging && (e.motion.state & SDL_BUTTON_LMASK)) {
                    // The content follows the hand: dragging up shows what comes further down.
                    const float y = at(e.motion.x, e.motion.y).y;
                    uiView.ScrollAt(at(e.motion.x, e.motion.y), dragY - y);
                    dragY = y;
                }
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                uiView.ScrollAt(at(x, y), -static_cast<float>(e.wheel.y) * kWheelPixels * scale);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) {
                    input.KeyPressed(engine::Key::Escape);
                    back = true;
                }
                break;
            case SDL_WINDOWEVENT:
                if (!presence.Hear(e.window.event)) break;
                if (presence.Away()) engine.App().Pause();
                else engine.App().Resume();
                break;
            default: break;
        }
    }
    // After the clicks, as a player's hand would reach the key after the screen.
    if (back && open) PressBackKey(engine, uiView);
    engine.App().GetScreen().SetSize(window.Width(), window.Height());
    return open;
}

void DesktopHost::SyncSound(engine::Engine& engine) {
    // Before the device opens the sources are not followed yet (their clips are synthesised as
    // they are first met); the first sync after it starts what is playing by then.
    if (soundOpen) sound.Sync(engine);
}

void DesktopHost::Draw(engine::Engine& engine, float deltaSeconds) {
    // What the eye can see keeps moving: far pieces sleep only beyond the haze, and a picture of
    // a race raced unseen shows them where they stand.
    engine::FarSleep& sleepers = engine.Physics().Sleepers();
    if (sleepers.WakeReach() != kHazeEnd) {
        sleepers.SetWakeReach(kHazeEnd);
        sleepers.WakeNearBodies();
    }
    const int width = window.Width(), height = window.Height();
    sceneView.Gather(engine, static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    uiView.Gather(engine, width, height);
    if (++framesSinceTextCheck >= kTextCheckFrames) {
        framesSinceTextCheck = 0;
        textScratch.clear();
        uiView.CollectText(textScratch);
        ui.CoverText(textScratch);
    }
    // The 3D programs are built for the first frame that shows the world (the splash shows none).
    if (sceneView.hasCamera) LoadWorld();
    if (!sceneLoaded) sceneView.hasCamera = false;
    WatchEffects(engine);
    uiLayers.Plan(uiView.Elements(), width, height);
    scene.Draw(sceneView, width, height, uiLayers.SceneVeil(), [&] { ui.MarkCovers(uiLayers, width, height); });
    // Confetti and flashes fly over the screens, but a full-screen ad covers them with the rest of the game.
    UiOverlay overlay{[&](ImDrawList& draw, ImFont& font) { EffectPainter::DrawWorld(draw, font, effects, sceneView, width, height); },
                      [&](ImDrawList& draw, ImFont&) { EffectPainter::DrawScreen(draw, effects, width, height); }};
    if (engine.App().IsCovered()) overlay.over = nullptr;
    ui.Draw(uiView, uiLayers, width, height, deltaSeconds, overlay);
}

void DesktopHost::WatchEffects(engine::Engine& engine) {
    const int64_t frame = engine.Time().FrameCount();
    if (frame == effectsFrame) return;
    effectsFrame = frame;
    EffectObservations& seen = effectWatch.Observe(engine);
    if (seen.paid.coins > 0) RoutePayment(engine, seen.paid);
    // Game time: a paused race holds its effects still.
    effects.Update(engine.Time().DeltaTime(), seen);
    EffectSounds::Play(effects.Cues(), sound, game::GameManager::Instance().playSound);
}

void DesktopHost::RoutePayment(engine::Engine& engine, CoinPayment& paid) {
    const float width = static_cast<float>(std::max(window.Width(), 1)), height = static_cast<float>(std::max(window.Height(), 1));
    uiView.Gather(engine, window.Width(), window.Height());
    // To the wallet on top: where its figure starts (beside the coin of the top bar), or its
    // middle or end when the figure stands there.
    const UiElement* wallet = nullptr;
    for (const UiElement& e : uiView.Elements())
        if (e.shape == UiShape::Text && e.object && e.object->GetComponent<game::WalletLabel>()) wallet = &e;
    if (!wallet) return;
    const auto column = static_cast<int>(wallet->alignment) % 3;   // 0 left, 1 centre, 2 right
    paid.routed = true;
    paid.to = {(wallet->min.x + (wallet->max.x - wallet->min.x) * 0.5f * static_cast<float>(column)) / width,
               (wallet->min.y + wallet->max.y) * 0.5f / height};
    // From the button that won them: the latest clicked just before that is still on screen (a
    // video's close has gone with its video, the pack that asked for it stays); else from the
    // player's horse in a race; else from the middle of the screen.
    const double now = engine.Time().RealtimeSinceStartup();
    for (auto click = recentClicks.rbegin(); click != recentClicks.rend(); ++click) {
        if (!click->button || now - click->at > kClickWinsSeconds) continue;
        for (const UiElement& e : uiView.Elements())
            if (e.shape == UiShape::Button && e.object == &click->button->GetObject()) {
                paid.from = (e.min + e.max) * 0.5f / engine::Vec2{width, height};
                return;
            }
    }
    if (const auto& horse = effectWatch.PlayerAt(); horse && sceneView.hasCamera) {
        const glm::vec4 c = sceneView.projection * sceneView.view * glm::vec4(*horse, 1.f);
        if (c.w > 0.f) {
            paid.from = {glm::clamp(c.x / c.w * 0.5f + 0.5f, 0.f, 1.f), glm::clamp(0.5f - c.y / c.w * 0.5f, 0.f, 1.f)};
            return;
        }
    }
    paid.from = {0.5f, 0.5f};
}

const UiView& DesktopHost::LookAt(engine::Engine& engine) {
    uiView.Gather(engine, window.Width(), window.Height());
    return uiView;
}

bool DesktopHost::Click(engine::Engine& engine, std::string_view buttonName) {
    Draw(engine, 0.f);
    engine::Button* button = uiView.TopButtonNamed(buttonName);
    return button && Pressed(engine, *button);
}

bool DesktopHost::Hold(engine::Engine& engine, std::string_view buttonName) {
    Draw(engine, 0.f);
    engine::Button* button = uiView.TopButtonNamed(buttonName);
    if (!button) return false;
    button->SetHeld(true);
    pressed = *button;
    return true;
}

bool DesktopHost::Pressed(engine::Engine& engine, engine::Button& button) {
    std::shift_left(recentClicks.begin(), recentClicks.end(), 1);
    recentClicks.back() = {button, engine.Time().RealtimeSinceStartup()};
    return button.Press();
}

bool DesktopHost::ScrollMiddle(engine::Engine& engine, float pixels) {
    Draw(engine, 0.f);
    const glm::vec2 middle{static_cast<float>(window.Width()) * 0.5f, static_cast<float>(window.Height()) * 0.5f};
    return uiView.ScrollAt(middle, pixels);
}

bool DesktopHost::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = window.Width();
    height = window.Height();
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row, rgba.data() + static_cast<size_t>(y) * row);
    return glGetError() == GL_NO_ERROR;
}

void DesktopHost::DeliverScreenshot(engine::Engine& engine) const {
    if (!engine.App().ScreenshotRequested()) return;
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    engine::Texture2D frame;
    if (ReadPixels(rgba, width, height)) {
        // ReadPixels gives the top row first; a texture keeps the bottom row first.
        frame = engine::Texture2D(width, height);
        const auto* pixels = reinterpret_cast<const engine::Color32*>(rgba.data());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame.SetPixel32(x, height - 1 - y, pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
    }
    engine.App().DeliverScreenshot(frame);
}

} // namespace desktop
