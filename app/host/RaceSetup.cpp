#include "app/host/RaceSetup.h"

#include <cstdio>

#include "app/host/DataFolder.h"
#include "app/host/RaceBot.h"
#include "app/host/RaceRun.h"
#include "content/scenes/RaceScene.h"
#include "engine/log/Log.h"
#include "engine/runtime/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/platform/UiCanvas_Inters.h"
#include "game/platform/UiCanvas_RewardVideo.h"
#include "game/progression/FreeSkinPanel.h"
#include "game/progression/GameTool.h"
#include "game/progression/MainMenu.h"
#include "game/race/TaskManager.h"

namespace host {

using engine::SceneObject;

namespace {

// Presses a button the way a player's click does: only if it would take the press.
void Click(SceneObject* object) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->Press();
}

} // namespace

std::optional<int> CheckRaceOptions(const CommandSpec& spec, const CommandOptions& options) {
    if (!options.dataDir.empty())
        if (auto why = CheckWritableFolder(options.dataDir)) return Refuse(spec, "--data-dir: " + *why);
    const content::CourseLoad load = content::LoadCourseSet(CourseKindOf(options.set));
    if (!load.set) return Refuse(spec, "the " + options.set + " course set does not load: " + load.error);
    const int count = static_cast<int>(load.set->levels.size());
    if (count == 0) return Refuse(spec, "the " + options.set + " course set has no levels");
    if (options.level && *options.level > count)
        return Refuse(spec, "--level " + std::to_string(*options.level) + ": the " + options.set + " course set has " +
                                std::to_string(count) + (count == 1 ? " level" : " levels"));
    return std::nullopt;
}

content::CourseKind CourseKindOf(const std::string& set) {
    return set == "winter" ? content::CourseKind::Winter : set == "free" ? content::CourseKind::Free : content::CourseKind::Normal;
}

std::optional<std::string> ReplayRefusal(const RaceRun& run) {
    const content::CourseKind kind = CourseKindOf(run.set);
    const int count = content::CourseLevelCount(kind);
    if (count == 0) return "the " + run.set + " course set does not load";
    if (run.level > count) return "the " + run.set + " course set has no level " + std::to_string(run.level);
    if (content::CourseKey(kind, run.level) != run.course)
        return "recorded on another course: " + run.set + " level " + std::to_string(run.level) + " has changed since";
    return std::nullopt;
}

RaceChoice ChoiceOf(const CommandOptions& options) { return {options.level.value_or(0), options.set}; }

engine::EngineConfig RaceEngineConfig(std::filesystem::path dataDir, uint64_t seed, std::shared_ptr<engine::Clock> clock,
                                      std::shared_ptr<engine::SettingsStore> store,
                                      engine::StoreDurability durability) {
    engine::EngineConfig config;
    config.dataFolder = std::move(dataDir);
    config.store = std::move(store);
    config.storeDurability = durability;
    config.clock = std::move(clock);
    config.wallClock = std::make_shared<engine::ManualWallClock>(engine::WallTicksFromDate(2026, 12, 23, 12, 0, 0), 480);
    config.seed = seed;
    return config;
}

std::string PrepareRace(engine::Engine& engine, const RaceChoice& choice) {
    engine::SettingsStore& store = engine.Store();
    // What the main menu writes on a first run, so a race skipping the menu reads the same keys.
    game::MainMenu::StoredDefaults(store, false, game::GameTool::skinCount);
    const bool free = choice.set == "free", winter = choice.set == "winter";
    if (!free && choice.level > 0) store.SetInt(winter ? game::Strings::snowLevel : game::Strings::gameLevel, choice.level);
    store.Save();
    game::GameManager& gm = game::GameManager::Instance();
    gm.isFreeMode = free;
    gm.isSnowMode = winter;
    gm.playerName = store.GetString(game::Strings::playerName);
    return std::string(free ? game::Strings::freeModeScene : game::Strings::mainScene);
}

namespace {
// Forty frames at 60 Hz, a hair less so that rounding in the clock never adds a forty-first.
constexpr double kInstructionWaitSeconds = 40.0 / 60.0 - 1e-6;
} // namespace

game::TaskManager* OpenRace(engine::Engine& engine, const std::function<void()>& step, double startAfterSeconds) {
    SceneObject* controllerObject = engine.Find(game::Strings::taskManager);
    game::TaskManager* tm = controllerObject ? controllerObject->GetComponent<game::TaskManager>() : nullptr;
    if (!tm) {
        engine::Log::Error("race: the scene has no race controller");
        return nullptr;
    }
    // The free-skin offer opens first; a player who does not want it closes it.
    // (Its close button shows only after a moment; the runner does not wait for it.)
    if (tm->Obj_FreeSkinPanel)
        if (auto* offer = tm->Obj_FreeSkinPanel->GetComponent<game::FreeSkinPanel>()) offer->OnClosePanel();
    step();
    if (tm->uI_Elements.instructionPanel && tm->uI_Elements.instructionPanel->ActiveSelf()) {
        Click(tm->uI_Elements.instructionPanel->FindChild("Close"));
        // The panel re-arms the start tap after half a second; a step may be a window's frame, of any length.
        const double rearmed = engine.Time().GameSeconds() + kInstructionWaitSeconds;
        while (engine.Time().GameSeconds() < rearmed) step();
    }
    const double tapAt = engine.Time().GameSeconds() + startAfterSeconds;
    while (engine.Time().GameSeconds() < tapAt) step();
    engine.Input().PointerDown(kFingerAt);   // the first tap
    step();
    engine.Input().PointerUp(kFingerAt);
    step();
    return tm;
}

bool CloseCoveringAd(engine::Engine& engine) {
    if (!engine.App().IsCovered()) return false;
    // The video first: it may lie over an interstitial, and a closed video is a watched one.
    game::AdCanvas* ad = engine.FindObjectOfType<game::UiCanvas_RewardVideo>();
    if (!ad) ad = engine.FindObjectOfType<game::UiCanvas_Inters>();
    if (!ad || !ad->BtnClose) return false;
    return ad->BtnClose->Press();
}

void EndCleanly(engine::Engine& engine) { engine.Store().Save(); }

} // namespace host
