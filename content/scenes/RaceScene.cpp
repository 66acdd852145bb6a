#include "content/scenes/RaceScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/course/CourseBuilder.h"
#include "content/course/CourseFiles.h"
#include "content/horses/HorseBuilder.h"
#include "content/horses/HorseClips.h"
#include "content/look/Palette.h"
#include "content/scenes/QuestScreen.h"
#include "content/scenes/RaceScreen.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/runtime/Engine.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StoredKeys.h"
#include "game/foundation/StoredLevel.h"
#include "game/foundation/Strings.h"
#include "game/foundation/Tags.h"
#include "game/platform/AdMediation.h"
#include "game/progression/BgSoundController.h"
#include "game/progression/GPG_Manager.h"
#include "game/race/TaskManager.h"
#include "game/track/AIPlayerManager.h"
#include "game/track/AnimationManager.h"
#include "game/track/CameraFollowRotate.h"
#include "game/track/GhostHorse.h"
#include "game/track/GhostRecorder.h"
#include "game/track/PlayerManager.h"

namespace content {

using engine::SceneObject;
using engine::Vec3;

namespace {

// The race camera. Its offset stays in world axes whichever way the course runs and while the
// camera swings round a corner, so the horse may be seen from any side, from ahead too: only a
// camera low and close beside it keeps the whole horse in a portrait view then. That closeness
// is also what makes the horse large enough to read as one (more than 60 pixels across on a
// 540x960 phone), and it is the height the special levels ride at beside the horse too. The tilt
// puts the horse low on the screen with about 11 units of track ahead above it.
constexpr float kFollowTilt = 68.f;                  // degrees below the horizon while racing
constexpr Vec3 kFollowOffset{0.6f, 4.f, 0.f};        // units from the horse while racing, world axes
constexpr float kFieldOfView = 92.f;                 // vertical, degrees
constexpr float kFinishHeight = 5.f;                 // units above the horse once it is through
constexpr Vec3 kFinishLook{0.f, -10.f, 4.f};         // from the horse, its own axes: ahead and down, 68 degrees

const char* CourseFileName(CourseKind kind) {
    return kind == CourseKind::Winter ? "winter.json" : kind == CourseKind::Free ? "free.json" : "normal.json";
}

std::string& Folder() {
    static std::string folder = GALLOP_CONTENT_DIR "/data";
    return folder;
}

// The level of a set that the race controller will keep: it reads the same stored key as the
// nearest level of the set. 0 keeps none of the set.
int RacedLevel(engine::Engine& engine, CourseKind kind, int count) {
    const game::GameManager& gm = game::GameManager::Instance();
    if (gm.isFreeMode || kind == CourseKind::Free) return gm.isFreeMode && kind == CourseKind::Free ? 1 : 0;
    if ((kind == CourseKind::Winter) != gm.isSnowMode) return 0;
    return game::ReadStoredLevel(engine.Store(), gm.isSnowMode ? game::Strings::snowLevel : game::Strings::gameLevel, count).level;
}

// A course set as a container of levels; a file that does not load leaves it empty and says why.
// Only the raced level gets its pieces: the controller counts the others and lets them go before
// anyone sees them, so they stand as outlines that cost the set-up nothing.
void BuildCourseSet(engine::Engine& engine, SceneObject& container, CourseKind kind, const CourseSurfaces& look) {
    const std::shared_ptr<const CourseLoad> load = ReadCourseFile(Folder() + "/" + CourseFileName(kind), kind);
    if (!load->set) {
        engine::Log::Error("Course set not loaded: " + load->error);
        return;
    }
    const std::vector<LevelPlan>& levels = load->set->levels;
    const int kept = RacedLevel(engine, kind, static_cast<int>(levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
        if (static_cast<int>(i) + 1 == kept) BuildLevel(container, levels[i], look);
        else BuildLevelOutline(container, levels[i]);
    }
}

// The best run of the level about to be raced: kept by a recorder when the player wins, run again
// by a translucent horse with no body when the store holds one for this very course and the
// settings switch lets it show. The free run keeps none: it has no finish to win.
void AddGhost(engine::Engine& engine, game::TaskManager& tm, SceneObject& player) {
    const game::GameManager& gm = game::GameManager::Instance();
    if (gm.isFreeMode) return;
    const CourseKind kind = gm.isSnowMode ? CourseKind::Winter : CourseKind::Normal;
    const char* set = gm.isSnowMode ? "winter" : "normal";
    const int level = RacedLevel(engine, kind, CourseLevelCount(kind));
    if (level <= 0) return;
    const std::string course = CourseKey(kind, level);
    SceneObject& recorderObject = engine.CreateObject("GhostRecorder");
    auto& recorder = recorderObject.AddComponent<game::GhostRecorder>();
    recorder.set = set;
    recorder.level = level;
    recorder.course = course;
    recorder.player = player;
    recorder.taskManager = tm;

    engine::SettingsStore& store = engine.Store();
    if (store.GetInt(game::StoredKeys::ghostHorse, 1) == 0) return;
    auto best = game::BestRun::Load(store, set, level, course);
    if (!best) return;
    SceneObject& ghost = engine.CreateObject("GhostHorse");
    auto& animator = ghost.AddComponent<engine::Animator>();
    AddGhostStates(animator);
    SceneObject& mesh = ghost.CreateChild("Horse");
    auto& skin = mesh.AddComponent<engine::SkinnedMeshRenderer>();
    skin.SetModel(std::string(kHorseModel));
    auto coat = Palette::GhostLook();
    skin.SetMaterials({coat, coat});
    skin.SetSize(kHorseSize);
    auto& horse = ghost.AddComponent<game::GhostHorse>();
    horse.run = std::make_shared<const game::BestRun>(std::move(*best));
    horse.animator = animator;
    ghost.GetTransform().SetPosition(horse.run->PoseAt(0.0).at);
}

engine::Handle<engine::AudioSource> Sound(SceneObject& parent, const char* name, float seconds, bool loop = false) {
    SceneObject& o = parent.CreateChild(name);
    auto& source = o.AddComponent<engine::AudioSource>();
    source.SetClip(Palette::Sound(name, seconds));
    source.SetLoop(loop);
    return source;
}

} // namespace

void SetCourseFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& CourseFolder() { return Folder(); }

CourseLoad LoadCourseSet(CourseKind kind) { return *ReadCourseFile(Folder() + "/" + CourseFileName(kind), kind); }

std::string CourseKey(CourseKind kind, int level) {
    std::ifstream in(Folder() + "/" + CourseFileName(kind), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
    if (!file.is_object()) return {};
    const auto levels = file.find("levels");
    if (levels == file.end() || !levels->is_array() || level < 1 || level > static_cast<int>(levels->size())) return {};
    // The about lines are words for the reader; everything else the builder may read. The
    // scenery changes no race, so a prop moved keeps the level's recorded runs and its ghost.
    nlohmann::json built = file;
    built.erase("about");
    built["levels"] = (*levels)[static_cast<size_t>(level - 1)];
    if (built["levels"].is_object()) built["levels"].erase("scenery");
    constexpr uint64_t kOffset = 14695981039346656037ull, kPrime = 1099511628211ull;   // FNV-1a, 64 bits
    uint64_t hash = kOffset;
    for (const unsigned char c : built.dump()) hash = (hash ^ c) * kPrime;
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

int CourseLevelCount(CourseKind kind) {
    const std::shared_ptr<const CourseLoad> load = ReadCourseFile(Folder() + "/" + CourseFileName(kind), kind);
    return load->set ? static_cast<int>(load->set->levels.size()) : 0;
}

void BuildRaceScene(engine::Engine& engine, engine::Scene&) {
    SceneObject& controllerObject = engine.CreateObject(std::string(game::Strings::taskManager));
    auto& tm = controllerObject.AddComponent<game::TaskManager>();

    // Look
    tm.playerMaterials = Palette::SkinMaterials();
    tm.playerSkins = Palette::SkinIcons();
    tm.matColors = Palette::OpponentColors();
    tm.AISkins = Palette::OpponentIcons();
    tm.skyboxMats = Palette::Skies();

    // Courses: the normal set, the winter set under its scenery, the free-mode course. Each
    // level carries the world round its track.
    SceneObject& normal = engine.CreateObject("Levels");
    KeepTrackLayersApart(engine.Physics());
    BuildCourseSet(engine, normal, CourseKind::Normal, Palette::Summer());
    SceneObject& scenery = engine.CreateObject("WinterScenery");
    SceneObject& winter = scenery.CreateChild("SnowLevels");
    BuildCourseSet(engine, winter, CourseKind::Winter, Palette::Winter());
    scenery.SetActive(false);
    SceneObject& freeSet = engine.CreateObject("FreeModeCourses");
    BuildCourseSet(engine, freeSet, CourseKind::Free, Palette::Summer());
    tm.totalLevels = normal;
    tm.totalSnowLevels = winter;
    if (freeSet.ChildCount() > 0) tm.freeModeLevel = freeSet.Child(0);

    // Camera rig
    SceneObject& camHolder = engine.CreateObject("CamHolder");
    SceneObject& camObject = camHolder.CreateChild("Main Camera");
    camObject.SetTag(engine::Camera::kMainTag);
    camObject.GetTransform().SetLocalEulerAngles({kFollowTilt, 0.f, 0.f});
    // Wide, because in a portrait window the horse close below must fit the narrow width.
    camObject.AddComponent<engine::Camera>().SetFieldOfView(kFieldOfView);
    tm.customSkybox = camObject.AddComponent<engine::Skybox>();
    tm.camHolder = camHolder;

    // Horses: opponent 1, opponent 2, the player, in that order.
    SceneObject& allPlayers = engine.CreateObject("AllPlayers");
    const std::vector<Lane> lanes = LanesFor(CourseKind::Winter, 5);   // the three-lane layout
    auto laneOf = [&](const char* who) {
        for (const Lane& l : lanes)
            if (l.who == who) return l.offset;
        return 0.f;
    };
    auto coat1 = Palette::RivalCoat();
    auto coat2 = Palette::RivalCoat();
    SceneObject& ai1 = BuildHorse(allPlayers, "AIPlayer1", game::Tags::AITag, {laneOf("ai1"), kHorseHeight, -8.f}, coat1);
    SceneObject& ai2 = BuildHorse(allPlayers, "AIPlayer2", game::Tags::AITag, {laneOf("ai2"), kHorseHeight, -8.f}, coat2);
    SceneObject& player = BuildHorse(allPlayers, "Player", game::Tags::playerTag, {laneOf("player"), kHorseHeight, -8.f}, Palette::OwnLook());
    allPlayers.SetActive(false);
    // Until the race runs the camera already stands where it will follow from, so the start
    // turns nothing and the horse is in view from the first frame.
    camObject.GetTransform().SetLocalPosition(player.GetTransform().LocalPosition() + kFollowOffset);
    tm.allPlayers = allPlayers;
    tm.AIPlayer1 = ai1;
    tm.AIPlayer2 = ai2;
    tm.myPlayer = player;
    tm.playCrown = *player.FindChild(kCrownObject);
    tm.AICrown1 = *ai1.FindChild(kCrownObject);
    tm.AICrown2 = *ai2.FindChild(kCrownObject);

    int index = 1;
    for (SceneObject* horse : {&ai1, &ai2}) {
        auto& ai = horse->AddComponent<game::AIPlayerManager>();
        ai.originPoint1 = *horse->FindChild("RayLow");
        ai.originPoint2 = *horse->FindChild("RayMiddle");
        ai.originPoint3 = *horse->FindChild("RayHigh");
        ai.agentCanvas = *horse->FindChild("NameTag");
        ai.cam = camObject;
        ai.detectMask = kDetectMask;
        ai.horseMat = index == 1 ? coat1 : coat2;
        ai.ragDoll = RagDollTemplate(ai.horseMat);
        ai.sliderIndex = index++;
        horse->AddComponent<game::AnimationManager>();   // hears the jump clip's end for the horse
    }
    auto& pm = player.AddComponent<game::PlayerManager>();
    pm.playerCanvas = *player.FindChild("NameTag");
    pm.cam = camObject;
    pm.ragDoll = RagDollTemplate(Palette::OwnLook());

    // The stand and the camera's finishing view: the played level's own replaces it as it starts.
    SceneObject& stand = engine.CreateObject("StandingPosition");
    stand.GetTransform().SetPosition({0.f, -0.5f, -8.f});
    tm.standingPosition = stand;
    SceneObject& lookBack = player.CreateChild("BackwardPoint");
    lookBack.GetTransform().SetLocalPosition(kFinishLook);
    auto& follow = camObject.AddComponent<game::CameraFollowRotate>();
    follow.Player = player;
    follow.backwardPoint = lookBack;
    follow.forwardAngleOffset = {kFollowTilt, 0.f, 0.f};
    follow.forwardOffSet = kFollowOffset;
    follow.backwardOffset = {0.f, kFinishHeight, 0.f};

    // Sounds: the race's own music takes over from the menu's, which waits for the menu.
    game::BgSoundController::StopMusic();
    SceneObject& sounds = engine.CreateObject("Sounds");
    game::Gameplay_Sounds& s = tm.gameplay_Sounds;
    s.bgSound = Sound(sounds, "RaceMusic", 16.f, true);
    s.defaultBtn_SFX = Sound(sounds, "Click", 0.08f);
    s.running_SFX = Sound(sounds, "Gallop", 0.35f);
    s.victory_SFX = Sound(sounds, "Victory", 1.6f);
    s.defeat_SFX = Sound(sounds, "Defeat", 1.4f);
    s.death_SFX = Sound(sounds, "Death", 0.6f);
    s.jump_SFX = Sound(sounds, "Jump", 0.3f);
    s.land_SFX = Sound(sounds, "Land", 0.2f);
    s.coin_SFX = Sound(sounds, "CoinCount", 0.15f, true);
    s.purchase_SFX = Sound(sounds, "Purchase", 0.5f);
    s.bgSound->SetPlayOnAwake(true);
    for (int i = 0; i < 4; ++i) pm.footStepSounds.push_back(Sound(sounds, ("Hoof" + std::to_string(i + 1)).c_str(), 0.1f));

    // Outside services: the game-services entry point (it keeps itself across scene loads and
    // lets a second copy go) and the ad mediation service.
    engine.CreateObject("GameServices").AddComponent<game::GPG_Manager>();
    engine.CreateObject("AdMediation").AddComponent<game::AdMediation>();

    // Screen
    RaceScreen screen = BuildRaceScreen(engine, tm);
    tm.sliderBar = screen.bars;
    tm.Obj_FreeSkinPanel = screen.freeSkinPanel;
    tm.ObjFadePanel = screen.fadePanel;
    SceneObject& plusOne = screen.canvas->CreateChild("PlusOne");
    auto& pop = plusOne.AddComponent<engine::Animator>();
    pop.AddState("PlusOne", PlusOneClip());
    tm.plusOneAnimator = pop;
    tm.questManager = BuildQuestScreen(engine, *screen.canvas, CourseFolder()).questManager;
    // Last, so that everything the race had before runs in the order it always has.
    AddGhost(engine, tm, player);
}

} // namespace content
