// Application: the platform the game runs on and what the host tells it — pause and resume,
// the screen, the network — and the few requests the game makes of the host (quit, open a page).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/Texture2D.h"
#include "engine/ui/Screen.h"

namespace engine {

class Engine;

enum class RuntimePlatform { Editor, Desktop, Android, IPhone };

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Application {
public:
    explicit Application(Engine& engine) : engine(engine) {}

    // Platform
    [[nodiscard]] RuntimePlatform Platform() const { return platform; }
    void SetPlatform(RuntimePlatform value) { platform = value; }
    [[nodiscard]] bool IsEditor() const { return platform == RuntimePlatform::Editor; }
    [[nodiscard]] bool IsMobilePlatform() const {
        return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
    }

    // Pause: the host calls these when the app goes to the background and comes back; each
    // change (only a change) reaches every live component's OnApplicationPause.
    void Pause();
    void Resume();
    [[nodiscard]] bool IsPaused() const { return paused; }

    // Cover: a full-screen ad lies over the game, as a phone shows one in an activity of its own.
    // Counted, so two covers need two uncovers; no OnApplicationPause, since the game asked for it.
    void Cover();
    void Uncover();
    [[nodiscard]] bool IsCovered() const { return covers > 0; }

    // Held: in the background or covered. The game's clocks (game time and its real time) stand
    // still and the pointer and keys do not reach it; when the hold ends it goes on where it stood.
    [[nodiscard]] bool HoldsGame() const { return paused || covers > 0; }

    // Requests: the host acts on these after the frame.
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quitRequested; }
    // Logs and records the address; a host that set a handler opens it too.
    void OpenURL(const std::string& url);
    void SetUrlHandler(std::function<void(const std::string&)> handler) { urlHandler = std::move(handler); }
    [[nodiscard]] const std::string& LastOpenedUrl() const { return lastOpenedUrl; }
    [[nodiscard]] const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    // Storage: the folder the game's files live in (UTF-8).
    [[nodiscard]] std::string PersistentDataPath() const;
    // Hands a file the game made to the player where the host can (the browser downloads it).
    void OfferFile(const std::string& path) {
        if (fileHandler) fileHandler(path);
    }
    void SetFileHandler(std::function<void(const std::string&)> handler) { fileHandler = std::move(handler); }

    // Network: the host, or a test, says how the device is connected.
    [[nodiscard]] NetworkReachability InternetReachability() const { return reachability; }
    void SetInternetReachability(NetworkReachability value) { reachability = value; }

    // Screen
    [[nodiscard]] Screen& GetScreen() { return screen; }
    [[nodiscard]] const Screen& GetScreen() const { return screen; }
    [[nodiscard]] int ScreenWidth() const { return screen.Width(); }
    [[nodiscard]] int ScreenHeight() const { return screen.Height(); }

    // Screenshots: a request is answered with the next frame the host draws, on the main thread
    // (a host that draws nothing, like the headless runner, never answers). A new request
    // replaces one still waiting.
    using ScreenshotHandler = std::function<void(const Texture2D& frame)>;
    void RequestScreenshot(ScreenshotHandler handler) { screenshotHandler = std::move(handler); }
    [[nodiscard]] bool ScreenshotRequested() const { return static_cast<bool>(screenshotHandler); }
    void DeliverScreenshot(const Texture2D& frame);   // the host, after drawing: answers and forgets the request

private:
    void ApplyHold();   // tells the clock and the input whether the game is held

    Engine& engine;
    RuntimePlatform platform = RuntimePlatform::Desktop;                            // what our builds run on
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;  // as the host last reported
    bool paused = false;          // in the background
    int covers = 0;               // full-screen ads over the game
    bool quitRequested = false;   // the host should end the program
    std::string lastOpenedUrl;
    std::vector<std::string> openedUrls;                  // oldest first
    std::function<void(const std::string&)> urlHandler;   // the host's page opener, if any
    std::function<void(const std::string&)> fileHandler;  // the host's way to hand over a file, if any
    Screen screen;
    ScreenshotHandler screenshotHandler;   // the request waiting for the next drawn frame
};

} // namespace engine
