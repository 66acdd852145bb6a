// RaceSceneFixture: a race scene built in code — the race controller with a normal and a winter
// set of empty levels (each with its "Waypoints"), three horses under one parent, three progress
// bars and the race screen's labels and panels. Plain horses by default; with `runners` they are the real horses with their
// components, standing on a ground box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/course/CoursePlan.h"
#include "content/horses/HorseBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"
#include "game/foundation/TimerTool.h"
#include "game/race/TaskManager.h"
#include "game/track/AIPlayerManager.h"
#include "game/track/AnimationManager.h"
#include "game/track/PlayerManager.h"
#include "support/EngineFixture.h"

namespace race_tests {

using engine::SceneObject;
using engine::Vec3;

// Describes one scene for RaceScene to build; a test changes the fields it needs and hands the
// layout to Begin or Build, which keep no reference to it. The defaults give both sets twenty
// levels with the same two waypoints, so a test can work out a course length by hand. The three
// horse places are set before the controller runs, and the set-up may move them afterwards.
struct RaceLayout {
    int normalLevels = 20;
    int snowLevels = 20;
    // Local positions under each level's "Waypoints"; the level containers are given no position
    // of their own. The order in the vector is the order of the course.
    std::vector<Vec3> waypoints{{0.f, 0.f, 10.f}, {0.f, 0.f, 30.f}};   // the same in every level
    Vec3 ai1At{-1.5f, 0.51f, -8.f};   // local positions under allPlayers
    Vec3 ai2At{1.5f, 0.51f, -8.f};
    Vec3 playerAt{0.f, 0.51f, -8.f};
    // Decides which Horse branch runs, whether the ground is added and whether Runners is called,
    // so bodies, components and ground come together.
    bool runners = false;   // real horses with bodies, animators and their components
};

// Build creates the scene and wires it into the TaskManager, and the first Frame lets the
// controller act on it. Settings go into Store(), Game() or debugLevel before that. After Again
// the scene must be built once more before tm, the horse pointers or the bars are used, because
// they refer to objects of the scene that went.
class RaceScene : public testing_support::EngineFixture {
protected:

    engine::SettingsStore& Store() { return GetEngine().Store(); }
    // The shared state of the running program. A mode flag set here has to be set again after
    // Again, while values in the store stay.
    game::GameManager& Game() { return game::GameManager::Instance(); }

    // Builds the scene and runs the frame in which the controller sets the race up.
    void Begin(const RaceLayout& layout = {}) {
        // Store values, mode flags and debugLevel must be in place by now, since the set-up reads
        // them during the frame that follows.
        Build(layout);
        Frame();
    }

    // A new start of the program on the same store: the scene and the process-wide state go.
    void Again() { RestartProgram(); }

    void Build(const RaceLayout& layout) {
        engine::Engine& e = GetEngine();
        // A test may build several scenes in a row; without clearing, skies[0] would still be a
        // material of the first scene and comparisons by pointer would fail.
        skies.clear();
        skins.clear();
        // Lives until the end of Build, so every object below is created and wired within the same
        // batch.
        engine::Engine::BuildBatch batch(e);
        SceneObject& controller = e.CreateObject("TaskManager");
        tm = &controller.AddComponent<game::TaskManager>();
        // Copied once here, so changing debugLevel after Build has no effect on this controller.
        tm->isDebug = debugLevel > 0;
        tm->playLevel = debugLevel;

        for (int i = 0; i < 3; ++i) {
            skies.push_back(std::make_shared<engine::Material>(engine::Material{"Sky" + std::to_string(i), {}}));
        }
        // The controller and the fixture share the same material objects, so a test can compare a
        // material on the scene with skies[i] or skins[i] by pointer.
        tm->skyboxMats = skies;
        for (int i = 0; i < 4; ++i)
            skins.push_back(std::make_shared<engine::Material>(engine::Material{"Skin" + std::to_string(i), {}}));
        tm->playerMaterials = skins;
        // One icon more than there are skins: icon 0 stands for the horse's own look and skin i
        // has icon i + 1, so the four skins need five icons.
        for (int i = 0; i < 5; ++i) {
            tm->playerSkins.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"Icon" + std::to_string(i), {}}));
            tm->AISkins.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"AIIcon" + std::to_string(i), {}}));
        }

        // Courses
        SceneObject& normal = e.CreateObject("Levels");
        Levels(normal, layout.normalLevels, layout.waypoints);
        SceneObject& scenery = e.CreateObject("WinterScenery");
        // The controller gets the inner "SnowLevels", while the fixture keeps the scenery around
        // it, so tests can see whether the whole winter part was switched on or removed.
        SceneObject& snow = scenery.CreateChild("SnowLevels");
        Levels(snow, layout.snowLevels, layout.waypoints);
        // The winter scenery and the free course start hidden; a test that finds one of them
        // active knows the set-up did it.
        scenery.SetActive(false);
        SceneObject& free = e.CreateObject("FreeLevel");
        free.SetActive(false);
        tm->totalLevels = normal;
        tm->totalSnowLevels = snow;
        tm->freeModeLevel = free;
        normalSet = normal;
        winterScenery = scenery;
        freeLevel = free;

        // Camera rig and sky
        SceneObject& holder = e.CreateObject("CamHolder");
        // The x of 3 matches neither start line (0 or -80), so a test can tell that the set-up
        // moved the holder; y and z are expected to stay 4 and -20.
        holder.GetTransform().SetPosition({3.f, 4.f, -20.f});
        SceneObject& camera = holder.CreateChild("Main Camera");
        tm->customSkybox = camera.AddComponent<engine::Skybox>();
        tm->camHolder = holder;

        // Ground for the runners
        if (layout.runners) {
            SceneObject& ground = e.CreateObject("Ground");
            // Centred at x -40, midway between the two start lines at 0 and -80, so the same box
            // serves odd and even levels.
            ground.GetTransform().SetPosition({-40.f, -0.5f, 0.f});
            ground.AddComponent<engine::BoxCollider>(Vec3{200.f, 1.f, 400.f});
        }

        // Horses: opponent 1, opponent 2, the player
        SceneObject& horses = e.CreateObject("AllPlayers");
        ai1 = &Horse(horses, "AIPlayer1", "AI", layout.ai1At, layout.runners);
        ai2 = &Horse(horses, "AIPlayer2", "AI", layout.ai2At, layout.runners);
        player = &Horse(horses, "Player", "Player", layout.playerAt, layout.runners);
        // Hidden until the controller shows the horses; a test expects this parent to be active
        // after the set-up.
        horses.SetActive(false);
        allPlayers = &horses;
        tm->allPlayers = horses;
        tm->AIPlayer1 = *ai1;
        tm->AIPlayer2 = *ai2;
        tm->myPlayer = *player;
        // Each horse must have a child named "Crown", plain or real, because the result of
        // FindChild is dereferenced without a check.
        tm->playCrown = *player->FindChild("Crown");
        tm->AICrown1 = *ai1->FindChild("Crown");
        tm->AICrown2 = *ai2->FindChild("Crown");
        // Comes after the three horses exist, as it works through ai1, ai2 and player.
        if (layout.runners) Runners(e);

        SceneObject& stand = e.CreateObject("StandingPosition");
        tm->standingPosition = stand;

        // Sounds
        SceneObject& sounds = e.CreateObject("Sounds");
        game::Gameplay_Sounds& s = tm->gameplay_Sounds;
        for (auto* source : {&s.bgSound, &s.defaultBtn_SFX, &s.running_SFX, &s.victory_SFX, &s.defeat_SFX, &s.death_SFX,
                             &s.jump_SFX, &s.land_SFX, &s.coin_SFX, &s.purchase_SFX})
            *source = sounds.CreateChild("Sound").AddComponent<engine::AudioSource>();

        // Screen
        SceneObject& canvas = e.CreateObject("Canvas");
        SceneObject& progress = canvas.CreateChild("Progress");
        // The order matters: bar 0 belongs to the player, bar 1 to opponent 1 and bar 2 to
        // opponent 2. All three share one parent, which the free mode hides as a whole.
        for (int i = 0; i < 3; ++i) tm->sliderBar.push_back(progress.CreateChild("Bar").AddComponent<engine::Slider>());
        game::UI_Elements& ui = tm->uI_Elements;
        ui.instructionPanel = Child(canvas, "Instruction", false);
        // A recognisable text, so a test can tell whether the set-up left the label alone or wrote
        // its own message.
        ui.levelInstruction = Label(Child(canvas, "InstructionText", true), "the scene's words");
        ui.pausePanel = Child(canvas, "PausePanel", false);
        ui.statsPanel = Child(canvas, "StatsPanel", false);
        ui.freeModeStatsPanel = Child(canvas, "FreeModeStats", false);
        ui.tapToRun = Child(canvas, "TapToRun", true);
        ui.pauseBtn = Child(canvas, "PauseButton", false).AddComponent<engine::Button>();
        ui.levelSkipBtn = Child(canvas, "SkipButton", false).AddComponent<engine::Button>();
        SceneObject& hearts = Child(canvas, "Hearts", true);
        for (int i = 0; i < 3; ++i) hearts.CreateChild("Heart" + std::to_string(i));
        ui.playerHearts = hearts;
        for (auto* img : {&ui.firstPlayerImg, &ui.secondPlayerImg, &ui.thirdPlayerImg, &ui.freeModeImg})
            *img = canvas.CreateChild("Image").AddComponent<engine::Image>();
        for (auto* label : {&ui.firstPlayerName, &ui.secondPlayerName, &ui.thirdPlayerName, &ui.freeModePlayerName,
                            &ui.playerName, &ui.agentName1, &ui.agentName2, &ui.gameLevel, &ui.totalCoins,
                            &ui.earnedCoins, &ui.totalCollectedCoins, &ui.currentExpLvl, &ui.nextExpLvl, &ui.finalTime})
            *label = Label(canvas.CreateChild("Label"), "");
        ui.countDownTime = Label(canvas.CreateChild("Clock"), "00 : 00");
        // The label sits in its own "CoinCounter" parent, and it is that parent the set-up shows
        // or hides.
        ui.coinsPicked = Label(Child(canvas, "CoinCounter", true).CreateChild("Count"), "0");

        // This panel and the fade panel start in the opposite state to the one a normal race
        // should leave them in, so a set-up that did nothing would be noticed.
        tm->Obj_FreeSkinPanel = Child(canvas, "FreeSkinPanel", false);
        tm->ObjFadePanel = Child(canvas, "FadePanel", true);
        SceneObject& plusOne = canvas.CreateChild("PlusOne");
        tm->plusOneAnimator = plusOne.AddComponent<engine::Animator>();
    }

    // The free-skin offer closes, the first tap starts the race, and 0.1 s later the horses may run.
    void StartRace() {
        game::EventManager::Instance().DispatchClientEvent(game::ClientEventType::CanStart);
        Tap();
        // A little more than the 0.1 s wait, so the delayed start has happened when this returns.
        RunSeconds(0.15);
    }

    // Takes 0 to 2 and needs a built scene; the index is not checked.
    engine::Slider& Bar(int i) { return *tm->sliderBar[static_cast<size_t>(i)]; }
    // Asks this one object for its flag; tests that care about a parent pass Parent() themselves.
    static bool Shown(const SceneObject& o) { return o.ActiveSelf(); }

    int debugLevel = 0;   // above 0: the development switch plays this level
    // This pointer and the four below are plain pointers that each Build sets anew. They do not
    // turn null when the scene goes.
    game::TaskManager* tm = nullptr;
    SceneObject* allPlayers = nullptr;
    SceneObject* ai1 = nullptr;
    SceneObject* ai2 = nullptr;
    SceneObject* player = nullptr;
    // Handles rather than pointers, because the set-up removes the courses it does not need and a
    // handle to a removed object tests false.
    engine::Handle<SceneObject> normalSet;
    engine::Handle<SceneObject> winterScenery;
    engine::Handle<SceneObject> freeLevel;
    std::vector<std::shared_ptr<engine::Material>> skies;
    std::vector<std::shared_ptr<engine::Material>> skins;
    // Made once per fixture and kept across builds. Plain horses wear this very object, so it can
    // be compared by pointer; real horses get a copy of it.
    std::shared_ptr<engine::Material> ownLook = std::make_shared<engine::Material>(engine::Material{"OwnLook", {}});

private:
    // Level names count from 1, so level n is child n - 1 of the container. A count of 0 leaves
    // the container empty. Each level ends up inactive, leaving it to the controller to switch on
    // the one being played.
    static void Levels(SceneObject& container, int count, const std::vector<Vec3>& waypoints) {
        for (int i = 1; i <= count; ++i) {
            SceneObject& level = container.CreateChild("Level" + std::to_string(i));
            SceneObject& points = level.CreateChild("Waypoints");
            for (const Vec3& p : waypoints) points.CreateChild("Point").GetTransform().SetLocalPosition(p);
            level.SetActive(false);
        }
    }

    static SceneObject& Child(SceneObject& parent, const std::string& name, bool active) {
        SceneObject& o = parent.CreateChild(name);
        o.SetActive(active);
        return o;
    }

    static engine::Handle<engine::Text> Label(SceneObject& o, std::string text) {
        return o.AddComponent<engine::Text>(std::move(text));
    }

    // The children of a plain horse keep a fixed order: "NameTag" is child 0, "Horse" with the
    // renderer is child 1 and "Crown" is child 2. Tests fetch the body as Child(1), so a new child
    // must go after these.
    SceneObject& Horse(SceneObject& parent, const char* name, const char* tag, Vec3 at, bool runner) {
        if (runner) return content::BuildHorse(parent, name, tag, at, std::make_shared<engine::Material>(*ownLook));
        // A plain horse: the same children the controller touches, nothing that moves.
        SceneObject& horse = parent.CreateChild(name);
        horse.SetTag(tag);
        horse.GetTransform().SetLocalPosition(at);
        horse.CreateChild("NameTag");
        // Two material slots, so a test can check that a skin is put on both and not just on the
        // first.
        horse.CreateChild("Horse").AddComponent<engine::SkinnedMeshRenderer>().SetMaterials({ownLook, ownLook});
        Child(horse, "Crown", false);
        return horse;
    }

    // Works on horses made by content::BuildHorse; a plain horse has no "RayLow", "RayMiddle" or
    // "RayHigh" child, and those lookups are dereferenced without a check.
    void Runners(engine::Engine&) {
        int index = 1;
        for (SceneObject* horse : {ai1, ai2}) {
            auto& ai = horse->AddComponent<game::AIPlayerManager>();
            ai.originPoint1 = *horse->FindChild("RayLow");
            ai.originPoint2 = *horse->FindChild("RayMiddle");
            ai.originPoint3 = *horse->FindChild("RayHigh");
            ai.detectMask = content::kDetectMask;
            // A copy for each opponent, so a change to one horse's material does not reach the
            // other or ownLook.
            ai.horseMat = std::make_shared<engine::Material>(*ownLook);
            ai.ragDoll = content::RagDollTemplate(ownLook);
            // Gives opponent 1 index 1 and opponent 2 index 2, matching their places in sliderBar,
            // where 0 is the player's.
            ai.sliderIndex = index++;
            horse->AddComponent<game::AnimationManager>();
        }
        auto& pm = player->AddComponent<game::PlayerManager>();
        pm.ragDoll = content::RagDollTemplate(ownLook);
    }
};

} // namespace race_tests
