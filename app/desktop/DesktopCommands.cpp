#include "app/desktop/DesktopCommands.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include <sys/resource.h>

#include <nlohmann/json.hpp>
#include <stb_image_write.h>

#include "app/desktop/BotRace.h"
#include "app/desktop/CourseWatch.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/SceneVisit.h"
#include "app/host/CommandRegistry.h"
#include "app/host/DataFolder.h"
#include "app/host/RaceRun.h"
#include "app/host/RaceSetup.h"
#include "app/host/TerminalLog.h"
#include "app/window/DesktopHost.h"
#include "app/window/HorseOnScreen.h"
#include "app/window/UnhurriedWork.h"
#include "content/GameContent.h"
#include "content/scenes/RaceScene.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/FramePacer.h"
#include "game/foundation/Strings.h"

namespace desktop {

namespace {

using host::Option;
using Steady = std::chrono::steady_clock;

constexpr double kSettleSeconds = 1.0;   // after a press: a panel's pop-in, an ad's delay
// Of game time a replay in the window leaves its board up: as long as the race runner plays the
// results out, so that the free run's clock, which goes on under its panel, is read as it was recorded.
constexpr double kReplayBoardSeconds = 2.0;
constexpr double kLookEverySeconds = 0.1;   // while a press waits for its button: game time between looks

// The first second holds the atlas uploads and the first draws of every mesh: a one-off cost
// the settled worst leaves out.
constexpr double kFpsWarmUpSeconds = 1.0;

WindowOptions WindowOf(const host::CommandOptions& o) {
    WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    return w;
}

BotRaceOptions BotRaceOf(const host::CommandOptions& o) {
    BotRaceOptions r;
    r.choice = host::ChoiceOf(o);
    r.seed = o.seed;
    r.dataDir = o.dataDir;
    r.bot = o.bot;
    return r;
}

SceneVisitOptions SceneVisitOf(const host::CommandOptions& o) {
    SceneVisitOptions options;
    options.scene = o.scene;
    options.seed = o.seed;
    options.dataDir = o.dataDir;
    if (o.Given(Option::Bot)) options.bot = o.bot;
    return options;
}

host::LogShown Shown(const host::CommandOptions& o) {
    return o.verbose ? host::LogShown::Everything : host::LogShown::Problems;
}

// A designer's own course folder is watched; the built-in courses never change under a player.
std::unique_ptr<CourseWatch> WatchOf(const host::CommandOptions& o, OnSave onSave) {
    return o.Given(Option::Courses) ? std::make_unique<CourseWatch>(o.courses, onSave) : nullptr;
}

// The scene must be one the game registers; the check runs on an engine of its own.
std::optional<int> CheckSceneOptions(const host::CommandSpec& spec, const host::CommandOptions& o) {
    const host::TerminalLog quiet(host::LogShown::Problems);   // the probe's start-up lines are no news
    host::TemporaryFolder scratch;
    engine::Engine probe(host::RaceEngineConfig(scratch.Path(), 1, std::make_shared<engine::ManualClock>(), nullptr,
                                                engine::StoreDurability::Throwaway));
    content::RegisterScenes(probe);
    if (probe.Scenes().IsRegistered(o.scene)) return std::nullopt;
    std::string names;
    for (const std::string& name : probe.Scenes().RegisteredNames()) names += (names.empty() ? "" : ", ") + name;
    return host::BadArguments(spec, "--scene: no scene '" + o.scene + "' (the game has " + names + ")");
}

// A tool shows a bot race, or the scene --scene names: either is checked before any window opens.
std::optional<int> CheckRaceOrScene(const host::CommandSpec& spec, const host::CommandOptions& o) {
    return o.scene.empty() ? host::CheckRaceOptions(spec, o) : CheckSceneOptions(spec, o);
}

// Closes the host whether or not the picture could be read, so nothing can be drawn afterwards. On
// success the printed line is left open, and the caller ends it with what the picture shows.
bool WritePicture(DesktopHost& host, const std::string& out) {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    const bool read = host.ReadPixels(pixels, width, height);
    host.Close();
    // The row stride is width * 4 bytes, four channels with no padding. ReadPixels already puts
    // the top row first, the order a PNG needs.
    if (!read || !stbi_write_png(out.c_str(), width, height, 4, pixels.data(), width * 4)) {
        std::fprintf(stderr, "gallop screenshot: could not write %s\n", out.c_str());
        return false;
    }
    std::printf("wrote %s (%dx%d)", out.c_str(), width, height);
    return true;
}

std::string PathOf(const engine::SceneObject& object) {
    return (object.Parent() ? PathOf(*object.Parent()) : std::string()) + "/" + object.Name();
}

// The player's horse on the picture, in pixels; null while the camera sees none.
nlohmann::ordered_json HorseBoxOf(DesktopHost& host, engine::Engine& engine) {
    const auto box = PlayerHorseBox(engine, host.GetWindow().Width(), host.GetWindow().Height());
    if (!box) return nullptr;
    return {{"x", box->x}, {"y", box->y}, {"w", box->w}, {"h", box->h}};
}

// What the screen shows, for --json: the scene, the stored wallet, the player's horse's box and
// every text the UI pass draws.
void PrintScreen(DesktopHost& host, engine::Engine& engine, const std::string& after) {
    nlohmann::ordered_json out;
    out["after"] = after;
    out["scene"] = engine.Scenes().ActiveSceneName();
    out["wallet"] = engine.Store().GetInt(game::Strings::totalCoins);
    out["horseBox"] = HorseBoxOf(host, engine);
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const UiElement& e : host.LookAt(engine).Elements())
        if (e.shape == UiShape::Text && e.text && e.object) texts.push_back({{"path", PathOf(*e.object)}, {"text", *e.text}});
    out["texts"] = std::move(texts);
    std::printf("%s\n", out.dump().c_str());
}

// Clicks each button as a player would — waiting up to --wait for it to show — and lets the
// game settle after each; false when one never shows (the command's name starts the complaint).
bool PressInTurn(DesktopHost& host, engine::Engine& engine, const host::CommandOptions& o,
                 const std::function<void(double)>& run, const std::string& command = "screenshot") {
    for (const std::string& name : o.press) {
        for (double waited = 0.0; !host.LookAt(engine).TopButtonNamed(name) && waited < o.wait; waited += kLookEverySeconds)
            run(kLookEverySeconds);
        if (!host.Click(engine, name)) {
            if (o.json) PrintScreen(host, engine, "");   // what showed instead
            std::fprintf(stderr, "gallop %s: no button '%s' to press in %s\n", command.c_str(), name.c_str(),
                         engine.Scenes().ActiveSceneName().c_str());
            return false;
        }
        run(&name == &o.press.back() ? o.settle : kSettleSeconds);
        if (o.json) PrintScreen(host, engine, name);
    }
    return true;
}

// Holds the named button down for the picture, waiting up to --wait for it to show; false when it never does.
bool HoldForPicture(DesktopHost& host, engine::Engine& engine, const host::CommandOptions& o,
                    const std::function<void(double)>& run) {
    if (o.hold.empty()) return true;
    for (double waited = 0.0; !host.LookAt(engine).TopButtonNamed(o.hold) && waited < o.wait; waited += kLookEverySeconds)
        run(kLookEverySeconds);
    if (host.Hold(engine, o.hold)) return true;
    std::fprintf(stderr, "gallop screenshot: no button '%s' to hold in %s\n", o.hold.c_str(), engine.Scenes().ActiveSceneName().c_str());
    return false;
}

// Turns the wheel over the window's middle, if asked, and lets the game settle; false when nothing scrolls there.
bool ScrollMiddle(DesktopHost& host, engine::Engine& engine, double pixels, const std::function<void()>& settle) {
    if (pixels == 0.0) return true;
    if (!host.ScrollMiddle(engine, static_cast<float>(pixels))) {
        std::fprintf(stderr, "gallop screenshot: nothing to scroll in the middle of %s\n", engine.Scenes().ActiveSceneName().c_str());
        return false;
    }
    settle();
    return true;
}

// A picture of any scene: shown for --after, then each --press clicked and left to settle.
int ShootScene(DesktopHost& host, const host::CommandOptions& o) {
    const SceneVisitOptions options = SceneVisitOf(o);
    SceneVisit visit(options);
    engine::Engine& engine = visit.GetEngine();
    engine.App().GetScreen().SetSize(host.GetWindow().Width(), host.GetWindow().Height());
    const std::unique_ptr<CourseWatch> watch = WatchOf(o, OnSave::OnlyShow);
    // The effects follow every frame, so a picture shows what the last ones started.
    const auto run = [&visit, &watch, &engine, &host](double seconds) {
        visit.RunSeconds(seconds, [&host, &engine] { host.WatchEffects(engine); });
        if (watch) watch->Poll(engine, visit.GameSeconds());
    };
    run(o.after);
    if (o.json) PrintScreen(host, engine, "");
    if (!PressInTurn(host, engine, o, run) || !ScrollMiddle(host, engine, o.scroll, [&run] { run(kSettleSeconds); }) ||
        !HoldForPicture(host, engine, o, run))
        return 1;
    host.CheckTextNextDraw();
    host.Draw(engine, static_cast<float>(options.frameSeconds));
    if (!WritePicture(host, o.out)) return 1;
    std::printf(" of %s after %.2f s\n", engine.Scenes().ActiveSceneName().c_str(), visit.GameSeconds());
    return 0;
}

// The most of the process that was ever in memory at once, window and driver included.
double PeakResidentMegabytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;   // Linux counts it in KiB
}

void PrintFrameFigures(const host::CommandOptions& o, const WindowOptions& window, const FrameFigures& f,
                       double gameSeconds) {
    if (o.json) {
        nlohmann::ordered_json out;
        out["frames"] = f.frames;
        if (!o.scene.empty()) out["scene"] = o.scene;
        out["seconds"] = o.seconds;
        out["width"] = window.width;
        out["height"] = window.height;
        out["game_seconds"] = gameSeconds;
        out["median_ms"] = f.medianMs;
        out["slowest_1_percent_ms"] = f.slowestPercentMs;
        out["worst_ms"] = f.worstMs;
        out["worst_after_first_second_ms"] = f.worstSettledMs;
        out["worst_after_first_second_at_s"] = f.worstSettledAt;
        out["peak_rss_mb"] = PeakResidentMegabytes();
        std::printf("%s\n", out.dump().c_str());
        return;
    }
    std::printf("frames: %zu in %.1f s (%dx%d%s%s), game time %.1f s\n", f.frames, o.seconds, window.width, window.height,
                o.scene.empty() ? "" : ", ", o.scene.c_str(), gameSeconds);
    std::printf("median frame: %.2f ms (%.0f fps)   slowest 1%%: %.2f ms   worst: %.2f ms\n", f.medianMs, 1000.0 / f.medianMs,
                f.slowestPercentMs, f.worstMs);
    std::printf("worst after the first second: %.2f ms, the frame ending %.2f s into the run\n", f.worstSettledMs,
                f.worstSettledAt);
    std::printf("peak memory: %.0f MB resident\n", PeakResidentMegabytes());
}

// play --replay: the run's race in the window, frame for frame as the race runner raced it, shown
// at the display's pace; once the board has been up a moment the window closes and says whether
// the race came to the run's record.
int PlayReplay(const host::CommandOptions& o) {
    host::RunRead read = host::ReadRunFile(o.replay);
    if (!read.run) return host::Refuse(kPlayCommand.spec, "--replay: " + read.error);
    if (auto why = host::ReplayRefusal(*read.run)) return host::Refuse(kPlayCommand.spec, "--replay: " + o.replay + ": " + *why);
    host::TerminalLog terminal(Shown(o));
    DesktopHost host;
    std::string error;
    if (!host.Open(WindowOf(o), true, error)) {
        std::fprintf(stderr, "gallop: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    BotRaceOptions options;
    options.replay = std::make_shared<const host::RaceRun>(std::move(*read.run));
    BotRace race(options);
    engine::Engine& engine = race.GetEngine();
    engine.App().GetScreen().SetSize(host.GetWindow().Width(), host.GetWindow().Height());
    if (!race.Ready()) return 1;
    double boardSince = -1.0;   // game seconds
    host.Run(engine, {[&] {
                          race.Step();
                          if (race.ResultsShown() && boardSince < 0.0) boardSince = race.GameSeconds();
                          if (race.ReplayOver()) return false;   // its time ran out, as it did when recorded
                          return !engine.App().QuitRequested() && (boardSince < 0.0 || race.GameSeconds() - boardSince < kReplayBoardSeconds);
                      },
                      {}, true});
    host.Close();
    const host::RunOutcome got = race.Outcome();
    std::printf("board: %s\nclock: %s   deaths: %d   frames: %lld\n", host::BoardText(got.board).c_str(), got.clock.c_str(),
                got.deaths, static_cast<long long>(got.frames));
    if (boardSince < 0.0 && !race.ReplayOver()) {
        std::printf("the window was closed before the race was over\n");
        return 1;
    }
    if (auto differs = host::OutcomeDifference(options.replay->outcome, got)) {
        std::printf("the replay differs from its record: %s\n", differs->c_str());
        return 1;
    }
    std::printf("the replay matches its record\n");
    return 0;
}

int Play(const host::CommandOptions& options) {
    if (!options.replay.empty()) return PlayReplay(options);
    host::CommandOptions o = options;
    if (o.dataDir.empty()) o.dataDir = host::UserDataFolder();
    if (auto why = host::CheckFolderCanBeMade(o.dataDir)) {
        std::fprintf(stderr, "gallop play: data folder: %s\n", why->c_str());
        return 2;
    }
    host::TerminalLog terminal(Shown(o));
    engine::EngineConfig config;
    config.dataFolder = o.dataDir;
    config.seed = static_cast<uint64_t>(Steady::now().time_since_epoch().count());
    // The engine's clock moves in whole game frames, as many as the display's real time is worth,
    // so that a race plays out the same on any display and as the headless runner plays it.
    auto gameClock = std::make_shared<engine::ManualClock>();
    config.clock = gameClock;
    // The engine is made — its store opened (written afresh on a first run), the scenes
    // registered — while the window opens, which waits on the display and the GL driver.
    DesktopHost host;
    std::string error;
    // Before the engine's thread starts: the display's start may fork a D-Bus helper. A failure
    // here shows again, reported, when the window opens.
    std::string ignored;
    (void)host.StartVideo(ignored);
    std::future<std::unique_ptr<engine::Engine>> making = std::async(std::launch::async, [config] {
        auto made = std::make_unique<engine::Engine>(config);
        content::RegisterScenes(*made);
        (void)host::PrepareRace(*made, {});   // a first run's defaults; the stored level stays
        return made;
    });
    const bool open = host.Open(WindowOf(o), true, error);
    const std::unique_ptr<engine::Engine> made = making.get();
    if (!open) {
        std::fprintf(stderr, "gallop: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    engine::Engine& engine = *made;
    // The menu reads the normal courses as it is built, where the splash hands over to it; they are
    // parsed meanwhile, in the time the splash's frames leave idle, so that the menu follows the
    // splash at once (the parse is kept while the file stays as it is).
    const auto coursesRead = StartUnhurried([] { return content::CourseLevelCount(content::CourseKind::Normal); });
    std::printf("gallop: the window is open — hold the left mouse button to run, release it to stop; "
                "click the buttons; Escape pauses and goes back.\n");
    std::fflush(stdout);
    engine.App().GetScreen().SetSize(host.GetWindow().Width(), host.GetWindow().Height());
    engine.LoadSceneNow(engine.Scenes().FirstScene());
    engine::FramePacer pacer;
    // The consent screen hands over to the splash in its first frame; the splash's first frame
    // follows at once, so that it is the window's first picture rather than a display frame later.
    (void)pacer.Run(0, *gameClock, [&engine] { engine.Tick(); });
    if (engine.ActiveSceneFresh()) {
        gameClock->AdvanceTicks(engine::SecondsToTicks(engine::FramePacer::kFrameSeconds));
        engine.Tick();
    }
    const std::unique_ptr<CourseWatch> watch = WatchOf(o, OnSave::Rebuild);
    const auto opened = Steady::now();
    auto last = opened;
    host.Run(engine, {[&] {
                          const auto now = Steady::now();
                          if (watch) watch->Poll(engine, std::chrono::duration<double>(now - opened).count());
                          (void)pacer.Run(std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count(),
                                          *gameClock, [&engine] { engine.Tick(); });
                          last = now;
                          return !engine.App().QuitRequested();
                      },
                      {}, true});
    host.Close();
    host::EndCleanly(engine);
    return 0;
}

int Screenshot(const host::CommandOptions& o) {
    if (auto stop = CheckRaceOrScene(kScreenshotCommand.spec, o)) return *stop;
    host::TerminalLog terminal(Shown(o));
    DesktopHost host;
    std::string error;
    WindowOptions window = WindowOf(o);
    window.visible = false;
    window.vsync = false;
    if (!host.Open(window, false, error)) {
        std::fprintf(stderr, "gallop screenshot: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    host.FinishOpening();   // a picture shows every character and icon from its first frame
    if (!o.scene.empty()) return ShootScene(host, o);
    const BotRaceOptions raceOptions = BotRaceOf(o);
    BotRace race(raceOptions);
    engine::Engine& engine = race.GetEngine();
    engine.App().GetScreen().SetSize(host.GetWindow().Width(), host.GetWindow().Height());
    if (!race.Ready()) return 1;
    // The race runs on as it started: its controller is the one it opened.
    const std::unique_ptr<CourseWatch> watch = WatchOf(o, OnSave::OnlyShow);
    auto step = [&race, &host, &engine, &watch] {
        race.Step();
        host.WatchEffects(engine);
        if (watch) watch->Poll(engine, race.GameSeconds());
    };
    while (race.GameSeconds() < o.after) step();
    if (o.json) PrintScreen(host, engine, "");
    // A player waits on the wall clock: a press that pauses the race must not wait for ever.
    const auto run = [&step, frame = raceOptions.frameSeconds](double seconds) {
        for (double waited = 0.0; waited < seconds; waited += frame) step();
    };
    if (!PressInTurn(host, engine, o, run) || !ScrollMiddle(host, engine, o.scroll, [&run] { run(kSettleSeconds); }) ||
        !HoldForPicture(host, engine, o, run))
        return 1;

    host.CheckTextNextDraw();
    host.Draw(engine, static_cast<float>(raceOptions.frameSeconds));
    if (!WritePicture(host, o.out)) return 1;
    std::printf(" after %.2f s of game time\n", race.GameSeconds());
    return 0;
}

// Frame after frame of `step` in the window for --seconds of wall time, each frame's cost kept.
FrameStats MeasureFrames(DesktopHost& host, engine::Engine& engine, double seconds, const std::function<void()>& step) {
    FrameStats stats(kFpsWarmUpSeconds);
    const auto begin = Steady::now();
    auto last = begin;
    host.Run(engine, {[&] {
                          if (std::chrono::duration<double>(last - begin).count() >= seconds) return false;
                          step();
                          return true;
                      },
                      [&] {
                          const auto now = Steady::now();
                          stats.Add(std::chrono::duration<double>(now - begin).count(),
                                    std::chrono::duration<double, std::milli>(now - last).count());
                          last = now;
                      },
                      false});
    return stats;
}

int Fps(const host::CommandOptions& o) {
    if (auto stop = CheckRaceOrScene(kFpsCommand.spec, o)) return *stop;
    host::TerminalLog terminal(Shown(o));
    DesktopHost host;
    std::string error;
    WindowOptions window = WindowOf(o);
    window.vsync = false;   // we want the cost of a frame, not the display's pace
    if (!host.Open(window, true, error)) {
        std::fprintf(stderr, "gallop fps: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    host.FinishOpening();   // start-up's deferred work is not a frame of the scene measured
    std::optional<FrameStats> stats;
    double gameSeconds = 0.0;
    if (o.scene.empty()) {
        BotRace race(BotRaceOf(o));
        engine::Engine& engine = race.GetEngine();
        if (!race.Ready()) return 1;
        stats = MeasureFrames(host, engine, o.seconds, [&race] { race.Step(); });
        gameSeconds = race.GameSeconds();
    } else {
        // The scene as a player reaches it: shown a while, its buttons pressed, then measured as it stands.
        SceneVisit visit(SceneVisitOf(o));
        engine::Engine& engine = visit.GetEngine();
        engine.App().GetScreen().SetSize(host.GetWindow().Width(), host.GetWindow().Height());
        const auto run = [&visit](double seconds) { visit.RunSeconds(seconds); };
        run(o.after);
        host::CommandOptions presses = o;
        presses.json = false;   // the one object is the figures
        if (!PressInTurn(host, engine, presses, run, "fps")) return 1;
        stats = MeasureFrames(host, engine, o.seconds, [&visit] { visit.Step(); });
        gameSeconds = visit.GameSeconds();
    }
    host.Close();
    if (stats->Empty()) return 1;
    PrintFrameFigures(o, window, stats->Figures(), gameSeconds);
    return 0;
}

} // namespace

const host::Command kPlayCommand{
    {"play",
     "the game in a window (a bare \"gallop\" too, when there is a display)",
     "  the game in a window: hold the left mouse button to run, release it to stop, click the buttons;\n"
     "  Escape pauses the race, resumes it and closes the open panel. With --replay it shows that run's\n"
     "  race instead, on a fresh store, and says once the board has shown whether it came to its record\n"
     "  (exit 0; 1 when it did not; 2 when the file is not a run or its course has changed since).\n",
     {Option::Size, {Option::DataDir, "where the settings store lives (default: the user's data folder)"},
      Option::Courses, Option::Replay, Option::Verbose}},
    Play};

const host::Command kScreenshotCommand{
    {"screenshot",
     "a bot race's frame, or any scene's with its buttons pressed, as a PNG",
     "  plays a bot race for --after seconds of game time and saves the frame; without --level the race\n"
     "  plays the level the store holds. --scene shows that scene instead for that long; with --bot\n"
     "  every race it reaches is played by that bot. Either way --press then clicks each named button\n"
     "  (a panel's opener: StoreBtn, SettingBtn, PrivacyPolicyButton, ...; Continue on the race's\n"
     "  level-up; FreeSkinPanel/Close names the parent too), --scroll turns the wheel and --hold keeps\n"
     "  a button held down for the picture.\n",
     {{Option::Level, "the level to race, from 1 (default: the level the store holds)"}, Option::Set,
      Option::Seed, Option::Bot, Option::After, Option::Scene, Option::Press, Option::Wait, Option::Settle,
      Option::Hold, Option::Scroll, Option::Size, Option::DataDir, Option::Courses,
      {Option::Json, "after the start and after each press, one object a line: the scene, the stored wallet, "
                           "the player's horse's box on the picture (horseBox: x, y, w, h in pixels) and every text drawn"},
      Option::Verbose, {Option::Out, nullptr, host::Need::Required}}},
    Screenshot};

const host::Command kFpsCommand{
    {"fps",
     "median and slowest frame times while a bot race, or any scene, plays in the window",
     "  frame times while a bot race plays in the window for --seconds of wall time: the median, the\n"
     "  slowest 1 % and the worst frame, over the run and after its first second, and the peak memory.\n"
     "  --scene measures that scene instead, once it has shown for --after and --press has clicked\n"
     "  its buttons (MainMenu --press Close,Close: the menu with its opening pop-ups closed).\n",
     {Option::Seconds, Option::Size, {Option::Level, "the level to race, from 1 (6 races three horses "
                                                                      "side by side)"},
      Option::Set, Option::Seed, Option::Bot,
      {Option::Scene, "measure this scene instead of a race (ConsentScene, SplashScreen, MainMenu, MainScene, FreeModeScene)"},
      {Option::After, "seconds of game time the scene shows before the presses (default 3)"}, Option::Press, Option::Wait,
      Option::Courses, Option::Json, Option::Verbose}},
    Fps};

bool CanOpenWindow() { return Window::DisplayAvailable(); }

int PlayCommand(const std::vector<std::string>& args) { return host::RunCommand(kPlayCommand, args); }

int ScreenshotCommand(const std::vector<std::string>& args) { return host::RunCommand(kScreenshotCommand, args); }

} // namespace desktop
