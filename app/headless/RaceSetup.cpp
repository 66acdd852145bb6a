/*
 * Brings an engine from bare configuration to a race that has just been tapped to start. The
 * configuration comes first, then the stored keys and mode flags, which have to be in place before
 * the caller loads the scene whose name it gets back. Once that scene is loaded, its controller is
 * looked up and the opening panels are closed through their own buttons, with the caller's step
 * function running the frames between.
 */
#include "app/headless/RaceSetup.h"

#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Strings.h"
#include "game/race/TaskManager.h"

namespace headless {

using engine::SceneObject;

namespace {

// Process id plus a counter keeps folders apart, as in gallop-race-4211-0 and then
// gallop-race-4211-1. Process ids get reused, so anything left under the same name is removed
// first.
std::filesystem::path FreshDataDir() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("gallop-race-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    return dir;
}

// What the main menu writes on a first run, for the keys the race reads.
void FirstRunDefaults(engine::SettingsStore& store) {
    using game::Strings;
    // Only missing keys are filled, so a store with progress keeps it.
    if (!store.HasKey(Strings::playerName)) store.SetString(Strings::playerName, "小红马");
    if (!store.HasKey(Strings::selectedIndex)) store.SetInt(Strings::selectedIndex, -1);
    if (!store.HasKey(Strings::gameLevel)) store.SetInt(Strings::gameLevel, 1);
    if (!store.HasKey(Strings::snowLevel)) store.SetInt(Strings::snowLevel, 1);
    if (!store.HasKey(Strings::questInProgress)) store.SetFloat(Strings::questInProgress, 1.f);
}

// Presses a button the way a player's click does: only if it would take the press.
void Click(SceneObject* object) {
    if (!object) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->Press();
}

} // namespace

engine::EngineConfig RaceEngineConfig(std::filesystem::path dataDir, uint64_t seed, std::shared_ptr<engine::Clock> clock) {
    engine::EngineConfig config;
    config.dataFolder = dataDir.empty() ? FreshDataDir() : std::move(dataDir);
    config.clock = std::move(clock);
    config.wallClock = std::make_shared<engine::ManualWallClock>(engine::WallTicksFromDate(2026, 12, 23, 12, 0, 0), 480);
    config.seed = seed;
    return config;
}

std::string PrepareRace(engine::Engine& engine, const RaceChoice& choice) {
    engine::SettingsStore& store = engine.Store();
    FirstRunDefaults(store);
    const bool free = choice.set == "free", winter = choice.set == "winter";
    // Level 3 with "winter" writes 3 to snowLevel and leaves gameLevel alone; the free mode
    // ignores the level.
    if (!free && choice.level > 0) store.SetInt(winter ? game::Strings::snowLevel : game::Strings::gameLevel, choice.level);
    store.Save();
    game::GameManager& gm = game::GameManager::Instance();
    // Both flags are written every time because the manager is shared: a normal race must clear
    // what a winter one set before it.
    gm.isFreeMode = free;
    gm.isSnowMode = winter;
    gm.playerName = store.GetString(game::Strings::playerName);
    return std::string(free ? game::Strings::freeModeScene : game::Strings::mainScene);
}

game::TaskManager* OpenRace(engine::Engine& engine, const std::function<void()>& step) {
    SceneObject* controllerObject = engine.Find(game::Strings::taskManager);
    game::TaskManager* tm = controllerObject ? controllerObject->GetComponent<game::TaskManager>() : nullptr;
    if (!tm) {
        engine::Log::Error("race: the scene has no race controller");
        return nullptr;
    }
    // The free-skin offer opens first; a player who does not want it closes it.
    if (tm->Obj_FreeSkinPanel) Click(tm->Obj_FreeSkinPanel->FindChild("Close"));
    step();
    if (tm->uI_Elements.instructionPanel && tm->uI_Elements.instructionPanel->ActiveSelf()) {
        Click(tm->uI_Elements.instructionPanel->FindChild("Close"));
        // At 1/60 s a frame, 40 steps last about 0.67 s; frames of 12.5 ms or less would not
        // outlast the wait.
        for (int i = 0; i < 40; ++i) step();   // the panel re-arms the start tap after half a second
    }
    // Press and release each get a frame of their own, so the game can see the finger down before
    // it lifts.
    engine.Input().PointerDown({270.f, 480.f});   // the first tap
    step();
    engine.Input().PointerUp({270.f, 480.f});
    step();
    return tm;
}

} // namespace headless
