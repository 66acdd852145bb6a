#include "app/desktop/DesktopCommands.h"

#include "app/headless/CommandLine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <stb_image_write.h>

#include "app/desktop/BotRace.h"
#include "app/desktop/DesktopHost.h"
#include "app/headless/RaceSetup.h"
#include "content/GameContent.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/log/Log.h"

namespace desktop {

namespace {

using Steady = std::chrono::steady_clock;

constexpr double kCappedFrame = 1.0 / 60.0;   // seconds per frame when the display sets no pace

struct Common {
    WindowOptions window;
    std::string dataDir;
    BotRaceOptions race;
    double after = 3.0;     // screenshot: game seconds of racing before the picture
    double seconds = 10.0;  // fps: wall seconds of measuring
    std::string out;
};



// Reads the options a command allows; on a fault says why and returns false.
bool Parse(const char* command, const std::vector<std::string>& args, const std::vector<std::string>& allowed, Common& c) {
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "gallop %s: %s\n", command, why.c_str());
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (std::find(allowed.begin(), allowed.end(), a) == allowed.end()) return fail("unknown argument '" + a + "'");
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--size") {
            int w = 0, h = 0;
            char x = 0;
            if (std::sscanf(v.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 || w > 8192 || h > 8192)
                return fail("--size takes WxH, e.g. 540x960");
            c.window.width = w;
            c.window.height = h;
        } else if (a == "--level" || a == "--seed") {
            auto n = headless::ParseInteger(v);
            if (!n || *n < (a == "--seed" ? 0 : 1) || *n > 1000000) return fail(a + ": '" + v + "' is not a valid number");
            if (a == "--level") c.race.choice.level = static_cast<int>(*n);
            else c.race.seed = static_cast<uint64_t>(*n);
        } else if (a == "--set") {
            if (v != "normal" && v != "winter" && v != "free") return fail("--set takes normal, winter or free");
            c.race.choice.set = v;
        } else if (a == "--bot") {
            if (v != "smart" && v != "hold") return fail("--bot takes smart or hold");
            c.race.bot = v == "hold" ? headless::BotKind::Hold : headless::BotKind::Smart;
        } else if (a == "--after" || a == "--seconds") {
            auto n = headless::ParseNumber(v);
            if (!n || *n < 0.0 || *n > 3600.0) return fail(a + ": '" + v + "' is not a number of seconds");
            (a == "--after" ? c.after : c.seconds) = *n;
        } else if (a == "--data-dir") {
            c.dataDir = v;
            c.race.dataDir = v;
        } else if (a == "--out") {
            c.out = v;
        }
    }
    return true;
}

std::filesystem::path UserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gallop";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/gallop";
    return std::filesystem::temp_directory_path() / "gallop";
}

void Pace(Steady::time_point frameStart, bool vsync) {
    if (vsync) return;
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(kCappedFrame)));
}

} // namespace

bool CanOpenWindow() { return Window::DisplayAvailable(); }

int PlayCommand(const std::vector<std::string>& args) {
    Common c;
    if (!Parse("play", args, {"--size", "--data-dir"}, c)) return 2;
    engine::EngineConfig config;
    config.dataFolder = c.dataDir.empty() ? UserDataFolder() : std::filesystem::path(c.dataDir);
    config.seed = static_cast<uint64_t>(Steady::now().time_since_epoch().count());
    engine::Engine engine(config);   // the steady clock: real time, long stalls clamped by the engine
    content::RegisterScenes(engine);
    (void)headless::PrepareRace(engine, {});   // a first run's defaults; the stored level stays

    DesktopHost host;
    std::string error;
    if (!host.Open(c.window, true, error)) {
        std::fprintf(stderr, "gallop: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    engine.App().GetScreen().SetSize(host.GetWindow().Width(), host.GetWindow().Height());
    engine.LoadSceneNow(engine.Scenes().FirstScene());
    auto last = Steady::now();
    while (true) {
        const auto frameStart = Steady::now();
        if (!host.Events(engine)) break;
        engine.Tick();
        if (engine.App().QuitRequested()) break;
        host.SyncSound(engine);
        host.Draw(engine, std::chrono::duration<float>(frameStart - last).count());
        host.Swap();
        last = frameStart;
        Pace(frameStart, host.GetWindow().VsyncOn());
    }
    host.Close();
    return 0;
}

int ScreenshotCommand(const std::vector<std::string>& args) {
    Common c;
    if (!Parse("screenshot", args, {"--level", "--set", "--seed", "--bot", "--after", "--size", "--data-dir", "--out"}, c)) return 2;
    if (c.out.empty()) {
        std::fprintf(stderr, "gallop screenshot: --out FILE.png is required\n");
        return 2;
    }
    DesktopHost host;
    std::string error;
    c.window.visible = false;
    c.window.vsync = false;
    if (!host.Open(c.window, false, error)) {
        std::fprintf(stderr, "gallop screenshot: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    BotRace race(c.race);
    engine::Engine& engine = race.GetEngine();
    engine.App().GetScreen().SetSize(host.GetWindow().Width(), host.GetWindow().Height());
    if (!race.Ready()) return 1;
    while (race.GameSeconds() < c.after) race.Step();

    host.Draw(engine, static_cast<float>(c.race.frameSeconds));
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    const bool read = host.ReadPixels(pixels, width, height);
    host.Close();
    if (!read || !stbi_write_png(c.out.c_str(), width, height, 4, pixels.data(), width * 4)) {
        std::fprintf(stderr, "gallop screenshot: could not write %s\n", c.out.c_str());
        return 1;
    }
    std::printf("wrote %s (%dx%d) after %.2f s of game time\n", c.out.c_str(), width, height, race.GameSeconds());
    return 0;
}

int FpsCommand(const std::vector<std::string>& args) {
    Common c;
    if (!Parse("fps", args, {"--seconds", "--size"}, c)) return 2;
    DesktopHost host;
    std::string error;
    c.window.vsync = false;   // we want the cost of a frame, not the display's pace
    if (!host.Open(c.window, true, error)) {
        std::fprintf(stderr, "gallop fps: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    BotRace race(c.race);
    engine::Engine& engine = race.GetEngine();
    if (!race.Ready()) return 1;

    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(c.seconds * 2000.0) + 16);
    const auto begin = Steady::now();
    auto last = begin;
    while (std::chrono::duration<double>(last - begin).count() < c.seconds) {
        if (!host.Events(engine)) break;
        race.Step();
        host.SyncSound(engine);
        host.Draw(engine, static_cast<float>(c.race.frameSeconds));
        host.Swap();
        const auto now = Steady::now();
        frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    host.Close();
    if (frames.empty()) return 1;
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double slow1 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(static_cast<double>(sorted.size()) * 0.99))];
    std::printf("frames: %zu in %.1f s (%dx%d), game time %.1f s\n", frames.size(), c.seconds, c.window.width,
                c.window.height, race.GameSeconds());
    std::printf("median frame: %.2f ms (%.0f fps)   slowest 1%%: %.2f ms   worst: %.2f ms\n", median, 1000.0 / median, slow1,
                sorted.back());
    return 0;
}

} // namespace desktop
