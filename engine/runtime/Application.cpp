/*
 * Tracks whether the game is held and carries its requests to the host. The pause flag and the
 * cover count are independent, and ApplyHold passes their combined result to the clock and the
 * input after each change.
 */
#include "engine/runtime/Application.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

void Application::Pause() {
    if (paused) return;
    paused = true;
    // The clock and input are switched first, so OnApplicationPause hooks already find them in the
    // new state.
    ApplyHold();
    engine.SetApplicationPaused(true);
}

void Application::Resume() {
    if (!paused) return;
    paused = false;
    ApplyHold();
    engine.SetApplicationPaused(false);
}

void Application::Cover() {
    ++covers;
    ApplyHold();
}

void Application::Uncover() {
    if (covers == 0) return;
    --covers;
    ApplyHold();
}

void Application::ApplyHold() {
    engine.Time().SetHeld(HoldsGame());
    engine.Input().SetHeld(HoldsGame());
}

void Application::Quit() {
    if (!quitRequested) Log::Info("Application quit requested");
    quitRequested = true;
}

void Application::OpenURL(const std::string& url) {
    Log::Info("OpenURL " + url);
    lastOpenedUrl = url;
    openedUrls.push_back(url);
    if (urlHandler) urlHandler(url);
}

std::string Application::PersistentDataPath() const {
    const auto text = engine.Config().dataFolder.u8string();
    return std::string(text.begin(), text.end());
}

void Application::DeliverScreenshot(const Texture2D& frame) {
    // Moved out and cleared before the call, so a handler may request another screenshot without
    // losing it.
    ScreenshotHandler handler = std::move(screenshotHandler);
    screenshotHandler = nullptr;
    if (handler) handler(frame);
}

} // namespace engine
