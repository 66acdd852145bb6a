// Engine: owns the scenes, the frame's subsystems and the store, and runs one frame per Tick.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/RenderSettings.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/SceneManager.h"
#include "engine/store/StoreDurability.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"

namespace engine {

class SettingsStore;
class PhysicsWorld;
class AnimationSystem;
class Application;

// What the frames did, for tools and benchmarks.
struct FrameStats {
    int64_t frames = 0;
};

struct EngineConfig {
    std::filesystem::path dataFolder;       // the persistent data folder; settings.db lives here
    // A store already open on dataFolder, kept by the caller across engines (a tool racing many
    // times in one process, as a phone plays many races in one session); default: opened here.
    std::shared_ptr<SettingsStore> store;
    // Kept for a player's folder; Throwaway when dataFolder is deleted as the run ends.
    StoreDurability storeDurability = StoreDurability::Kept;
    std::shared_ptr<Clock> clock;           // default: the steady clock
    std::shared_ptr<WallClock> wallClock;   // default: the system's local time
    uint64_t seed = 1;                      // the random generator's seed
    double maxFrameSeconds = 0.25;          // a longer frame is clamped to this much time
};

// Final, so that the game's calls through an Engine& to what it shares with SceneHost go
// straight to it, never through the host's table.
class Engine final : public SceneHost {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process, for the game's static helpers (one engine at a time).
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();

    // The frame: see Engine.cpp for the order of its steps.
    void Tick();

    // Subsystems
    [[nodiscard]] FrameTime& Time() override { return time; }
    [[nodiscard]] InputState& Input() { return input; }
    [[nodiscard]] RandomGenerator& Random() { return random; }
    [[nodiscard]] SceneManager& Scenes() { return scenes; }
    [[nodiscard]] RoutineScheduler& Routines() override { return routines; }
    [[nodiscard]] SettingsStore& Store() { return *store; }
    [[nodiscard]] PhysicsWorld& Physics() { return *physics; }
    [[nodiscard]] AnimationSystem& Animation() { return *animation; }
    [[nodiscard]] Application& App() { return *application; }
    [[nodiscard]] RenderSettings& Render() { return renderSettings; }
    [[nodiscard]] Clock& GetClock() { return *config.clock; }
    [[nodiscard]] WallClock& GetWallClock() { return *config.wallClock; }
    [[nodiscard]] const EngineConfig& Config() const { return config; }
    [[nodiscard]] const FrameStats& Stats() const { return stats; }

    // Objects
    // A new root object of the active scene (of the scene being built, during a load).
    SceneObject& CreateObject(std::string name);
    // A fresh copy of a template, at a world position and rotation, optionally under a parent.
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);
    // Destruction happens at the end of the frame; until then the object can still be read.
    // Its routines end at once and it takes no more frame or contact hooks; at the frame's end
    // it still receives OnDisable (if it was enabled) and OnDestroy (if it woke).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Keeps a root object (the root of the given one) across scene loads.
    void DontDestroyOnLoad(SceneObject& object);

    // Finding (active objects only, in the active scene and the surviving objects)
    [[nodiscard]] SceneObject* Find(std::string_view nameOrPath) const;
    [[nodiscard]] std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const override;
    template <typename T>
    [[nodiscard]] T* FindObjectOfType() const {
        for (Component* c : components)
            if (!c->destroyed && c->GetObject().ActiveInHierarchy() && c->template Is<T>()) return dynamic_cast<T*>(c);
        return nullptr;
    }
    [[nodiscard]] Scene& ActiveScene() override { return *activeScene; }
    [[nodiscard]] Scene& SurvivingObjects() { return *survivors; }

    // Scene loads outside a frame (hosts and tests start a scene this way).
    void LoadSceneNow(const std::string& name);
    // The active scene came in after the last frame's work and has had no frame of its own: its
    // Start has not run, so its camera and screens are still as built. A host shows no such frame.
    [[nodiscard]] bool ActiveSceneFresh() const { return sceneFresh; }

    // Host events
    void SetApplicationPaused(bool paused);   // calls OnApplicationPause on live components

    // Building: objects made inside a batch wake together when it closes, so that the
    // references a builder fills are in place before any Awake runs. Batches nest.
    class BuildBatch {
    public:
        explicit BuildBatch(Engine& engine) : engine(engine) { ++engine.batchDepth; }
        ~BuildBatch() { if (--engine.batchDepth == 0) engine.WakePending(); }
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;
    private:
        Engine& engine;
    };

    // Mirrored transforms: see SceneHost.
    void NoteMirroredMove(SceneObject& object) override;
    void TakeMirroredMoves(std::vector<Handle<SceneObject>>& into) override;

    // Queries for tests and tools
    [[nodiscard]] int ComponentCount() const { return static_cast<int>(components.size()); }
    [[nodiscard]] bool InFrame() const { return inFrame; }

private:
    // Subsystems, by class, for what stands below the engine (SceneHost::Service).
    [[nodiscard]] void* FindService(const void* kind) const override;

    // Lifecycle plumbing
    void Register(Component& component) override;
    void WakeIfActive(Component& component) override;
    void WakePending();
    void Disable(Component& component) override;
    void ActivationChanged(SceneObject& object, bool nowActive) override;
    void FlushDestroyed();
    void DestroyNow(Component& component);
    void CollectForDestruction(SceneObject& object, std::vector<Component*>& out);
    std::unique_ptr<SceneObject> Detach(SceneObject& object) override;
    Scene& SceneOf(const SceneObject& root);
    void ProcessSceneLoads();
    void SwitchScene(const std::string& name);

    // Frame steps
    void DeliverMessages();
    void StartAndUpdate();
    void LateUpdateAll();

    EngineConfig config;
    FrameTime time;
    InputState input;
    RandomGenerator random;
    SceneManager scenes;
    RoutineScheduler routines{time};
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<AnimationSystem> animation;
    std::unique_ptr<Application> application;
    RenderSettings renderSettings;

    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> survivors;   // objects kept across scene loads
    Scene* buildingScene = nullptr;

    // Registries, in creation order, pruned at the frame's end: every component, and the ones
    // the frame walks — those still to start and those with an Update or a LateUpdate.
    std::vector<Component*> components;
    std::vector<Component*> starters;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Handle<Component>> pendingWake;
    std::vector<Handle<SceneObject>> pendingDestroyObjects;
    std::vector<Handle<Component>> pendingDestroyComponents;
    int batchDepth = 0;
    std::vector<Handle<SceneObject>> mirroredMoves;
    bool inFrame = false;
    bool sceneFresh = false;   // the active scene has not had a frame yet
    int64_t lastClock = 0;
    FrameStats stats;
};

} // namespace engine
