#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/MessageQueue.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Application.h"
#include "engine/store/SettingsStore.h"

namespace engine {

Engine::Engine(EngineConfig cfg) : SceneHost(*this), config(std::move(cfg)) {
    if (!config.clock) config.clock = std::make_shared<SteadyClock>();
    if (!config.wallClock) config.wallClock = std::make_shared<SystemWallClock>();
    random.Seed(config.seed);
    lastClock = config.clock->Now();
    activeScene = std::make_unique<Scene>("");
    survivors = std::make_unique<Scene>("DontDestroyOnLoad");
    store = config.store ? std::move(config.store) : std::shared_ptr<SettingsStore>(SettingsStore::Open(config.dataFolder, config.storeDurability));
    physics = std::make_unique<PhysicsWorld>(*this);
    animation = std::make_unique<AnimationSystem>();
    application = std::make_unique<Application>(*this);
    BecomeCurrent();
}

Engine::~Engine() {
    // Scene objects go first (their OnDestroy may still reach the subsystems), then the
    // subsystems in the reverse order of their creation.
    for (Scene* scene : {activeScene.get(), survivors.get()})
        for (auto& root : scene->roots) Destroy(*root);
    FlushDestroyed();
    application.reset();
    animation.reset();
    physics.reset();
    store.reset();
    StopBeingCurrent();
}

Engine& Engine::Current() { return SceneHost::Current().GetEngine(); }

bool Engine::HasCurrent() { return SceneHost::HasCurrent(); }

void* Engine::FindService(const void* kind) const {
    if (kind == &kindTag<PhysicsWorld>) return physics.get();
    if (kind == &kindTag<AnimationSystem>) return animation.get();
    return nullptr;
}

// One frame. The order is fixed; everything that depends on it is written against it:
//   1. input the host fed in since the last frame is latched, and messages posted from other
//      threads (the native SDK's answers) are delivered;
//   2. physics: the fixed steps that the game time allows, each with its contact events;
//   3. Start of components that have not started, then every Update;
//   4. routines whose waits are over resume;
//   5. animators advance and fire their clip events;
//   6. LateUpdate (the camera follows what moved above);
//   7. objects destroyed this frame go, then a requested scene load happens — last, so that
//      nothing earlier in the frame can meet a half-destroyed object.
void Engine::Tick() {
    const int64_t now = config.clock->Now();
    time.Advance(now - lastClock, SecondsToTicks(config.maxFrameSeconds));
    lastClock = now;
    inFrame = true;
    sceneFresh = false;

    input.BeginFrame();                        // 1
    DeliverMessages();
    physics->Simulate(time.DeltaTime());       // 2
    ++stats.frames;
    StartAndUpdate();                          // 3
    routines.ResumeDue();                      // 4
    animation->Advance(time.DeltaTime());      // 5
    LateUpdateAll();                           // 6
    FlushDestroyed();                          // 7
    ProcessSceneLoads();

    inFrame = false;
}

namespace {

// The names come from outside (a Java host): no control character of theirs reaches the log.
std::string Printable(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

} // namespace

// Messages posted from other threads since the last frame reach their objects here, on the
// main thread, so their handlers touch the scene without a lock.
void Engine::DeliverMessages() {
    for (const QueuedMessage& m : MessageQueue::TakeAll()) {
        SceneObject* target = Find(m.objectName);
        if (!target || !target->SendMessage(m.message, m.argument))
            Log::Warning("message " + Printable(m.message) + " for " + Printable(m.objectName) +
                         " dropped: nobody there takes it");
    }
}

void Engine::StartAndUpdate() {
    // Cache the counts: components added by these hooks start in the next frame.
    const size_t starting = starters.size();
    bool anyStarted = false;
    for (size_t i = 0; i < starting; ++i) {
        Component* c = starters[i];
        if (c->live && !c->started && !c->destroyed) {
            c->started = true;
            anyStarted = true;
            c->Start();
        }
    }
    if (anyStarted)
        starters.erase(std::remove_if(starters.begin(), starters.end(), [](Component* c) { return c->started; }),
                       starters.end());
    const size_t n = updaters.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters[i];
        if (c->live && c->started && !c->destroyed) c->Update();
    }
}

void Engine::LateUpdateAll() {
    const size_t n = lateUpdaters.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters[i];
        if (c->live && c->started && !c->destroyed) c->LateUpdate();
    }
}

// Objects -------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name) {
    Scene& scene = buildingScene ? *buildingScene : *activeScene;
    scene.roots.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    return *scene.roots.back();
}

SceneObject& Engine::Instantiate(const ObjectTemplate& objectTemplate, const Vec3& position, const Quat& rotation,
                                 SceneObject* parent) {
    BuildBatch batch(*this);
    SceneObject& root = parent ? parent->CreateChild(objectTemplate.name) : CreateObject(objectTemplate.name);
    root.GetTransform().SetPositionAndRotation(position, rotation);
    if (objectTemplate.build) objectTemplate.build(root);
    return root;
}

void Engine::Destroy(SceneObject& object) {
    if (object.destroyed) return;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyed = true;
        // From here on its routines never resume and it takes no frame or contact hooks; it
        // stays readable until the frame's end, where OnDisable and OnDestroy still reach it.
        for (auto& c : o->components) {
            c->destroyed = true;
            routines.StopAll(*c);
        }
        for (auto& child : o->children) stack.push_back(child.get());
    }
    pendingDestroyObjects.emplace_back(object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyed) return;
    component.destroyed = true;
    routines.StopAll(component);
    pendingDestroyComponents.emplace_back(component);
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent) root = root->parent;
    if (&SceneOf(*root) == survivors.get()) return;
    std::unique_ptr<SceneObject> owned = Detach(*root);
    survivors->roots.push_back(std::move(owned));
}

void Engine::NoteMirroredMove(SceneObject& object) {
    Transform& t = object.GetTransform();
    if (t.moveNoted) return;   // an object moved twice before physics looks is looked at once
    t.moveNoted = true;
    mirroredMoves.emplace_back(object);
}

void Engine::TakeMirroredMoves(std::vector<Handle<SceneObject>>& into) {
    into.clear();
    into.swap(mirroredMoves);
    for (const Handle<SceneObject>& h : into)
        if (SceneObject* o = h.Get()) o->GetTransform().moveNoted = false;
}

Scene& Engine::SceneOf(const SceneObject& root) {
    for (auto& r : survivors->roots)
        if (r.get() == &root) return *survivors;
    if (buildingScene)
        for (auto& r : buildingScene->roots)
            if (r.get() == &root) return *buildingScene;
    return *activeScene;
}

std::unique_ptr<SceneObject> Engine::Detach(SceneObject& object) {
    auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) -> std::unique_ptr<SceneObject> {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
        if (it == list.end()) return nullptr;
        std::unique_ptr<SceneObject> owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    if (object.parent) return take(object.parent->children);
    return take(SceneOf(object).roots);
}

namespace {

SceneObject* FindIn(const std::vector<std::unique_ptr<SceneObject>>& list, std::string_view name) {
    for (auto& o : list) {
        if (!o->ActiveInHierarchy()) continue;
        if (o->Name() == name) return o.get();
        if (SceneObject* found = FindIn(o->Children(), name)) return found;
    }
    return nullptr;
}

} // namespace

SceneObject* Engine::Find(std::string_view nameOrPath) const {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (const Scene* scene : {activeScene.get(), survivors.get()}) {
        if (isPath) {
            std::string_view path = nameOrPath.front() == '/' ? nameOrPath.substr(1) : nameOrPath;
            const size_t slash = path.find('/');
            for (auto& root : scene->roots) {
                if (root->Name() != path.substr(0, slash)) continue;
                SceneObject* found = root->FindChild(path.substr(slash + 1));
                if (found && found->ActiveInHierarchy()) return found;
            }
        } else if (SceneObject* found = FindIn(scene->roots, nameOrPath)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    std::vector<SceneObject*> stack;
    for (const Scene* scene : {activeScene.get(), survivors.get()})
        for (auto it = scene->roots.rbegin(); it != scene->roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        if (o->tag == tag) found.push_back(o);
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(it->get());
    }
    return found;
}

// Lifecycle -----------------------------------------------------------------

void Engine::Register(Component& component) {
    components.push_back(&component);
    if (component.frameHooks != 0) starters.push_back(&component);
    if (component.frameHooks & Component::kHookUpdate) updaters.push_back(&component);
    if (component.frameHooks & Component::kHookLateUpdate) lateUpdaters.push_back(&component);
    if (batchDepth > 0) pendingWake.emplace_back(component);
    else WakeIfActive(component);
}

void Engine::WakeIfActive(Component& c) {
    if (c.destroyed || !c.owner->ActiveInHierarchy()) return;
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    // Awake may have disabled or deactivated it.
    if (c.enabled && !c.live && !c.destroyed && c.owner->ActiveInHierarchy()) {
        c.live = true;
        c.OnEnable();
    }
}

void Engine::WakePending() {
    // Index walk: waking may create objects, which queue behind.
    for (size_t i = 0; i < pendingWake.size(); ++i)
        if (Component* c = pendingWake[i].Get()) WakeIfActive(*c);
    pendingWake.clear();
}

void Engine::Disable(Component& c) {
    if (!c.live) return;
    c.live = false;
    routines.StopAll(c);
    c.OnDisable();
}

void Engine::ActivationChanged(SceneObject& object, bool nowActive) {
    // Index walk with a fresh bound: a hook may add components to its own object.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (nowActive) {
            if (batchDepth > 0) pendingWake.emplace_back(c);
            else WakeIfActive(c);
        } else {
            Disable(c);
        }
    }
}

void Engine::CollectForDestruction(SceneObject& object, std::vector<Component*>& out) {
    for (auto& c : object.components) out.push_back(c.get());
    for (auto& child : object.children) CollectForDestruction(*child, out);
}

void Engine::DestroyNow(Component& c) {
    c.finished = true;
    Disable(c);
    routines.StopAll(c);
    if (c.awoken) c.OnDestroy();
}

void Engine::FlushDestroyed() {
    if (pendingDestroyObjects.empty() && pendingDestroyComponents.empty()) return;
    std::vector<Handle<SceneObject>> objects;
    std::vector<Handle<Component>> singles;
    // 1. Hooks first, while everything is still whole. OnDestroy may destroy more (or add a
    //    component to a doomed object), so go on until a sweep finds nothing new.
    bool more = true;
    while (more) {
        auto cs = std::move(pendingDestroyComponents);
        pendingDestroyComponents.clear();
        for (auto& h : cs)
            if (Component* c = h.Get(); c && !c->finished) {
                DestroyNow(*c);
                singles.push_back(h);
            }
        auto os = std::move(pendingDestroyObjects);
        pendingDestroyObjects.clear();
        for (auto& h : os)
            if (h) objects.push_back(h);
        more = false;
        for (auto& h : objects) {
            SceneObject* o = h.Get();
            if (!o) continue;
            std::vector<Component*> doomed;
            CollectForDestruction(*o, doomed);
            std::vector<Handle<Component>> handles(doomed.begin(), doomed.end());
            for (auto& ch : handles)
                if (Component* c = ch.Get(); c && !c->finished) {
                    c->destroyed = true;
                    DestroyNow(*c);
                }
        }
        more = !pendingDestroyObjects.empty() || !pendingDestroyComponents.empty();
    }
    // 2. The registries forget them, one pass each.
    auto gone = [](Component* c) { return c->finished; };
    for (auto* list : {&components, &starters, &updaters, &lateUpdaters})
        list->erase(std::remove_if(list->begin(), list->end(), gone), list->end());
    // 3. Delete: single components from their objects, then whole trees, which clears every
    //    handle to them.
    for (auto& h : singles) {
        Component* c = h.Get();
        if (!c) continue;
        auto& list = c->owner->components;
        list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
    }
    for (auto& h : objects)
        if (SceneObject* o = h.Get()) Detach(*o).reset();
}

// Scenes --------------------------------------------------------------------

void Engine::LoadSceneNow(const std::string& name) {
    if (scenes.CanLoad(name)) SwitchScene(name);
}

void Engine::ProcessSceneLoads() {
    if (scenes.requested) {
        std::string name = *scenes.requested;
        scenes.requested.reset();
        SwitchScene(name);
        return;
    }
    for (auto& load : scenes.backgroundLoads) {
        if (load->isDone) continue;
        load->progress = 0.9f;
        if (load->allowSceneActivation) {
            load->isDone = true;
            load->progress = 1.f;
            std::string name = load->sceneName;
            scenes.backgroundLoads.erase(std::remove(scenes.backgroundLoads.begin(), scenes.backgroundLoads.end(), load),
                                         scenes.backgroundLoads.end());
            SwitchScene(name);
            return;
        }
    }
}

void Engine::SwitchScene(const std::string& name) {
    for (auto& root : activeScene->roots) Destroy(*root);
    FlushDestroyed();
    activeScene = std::make_unique<Scene>(name);
    scenes.activeName = name;
    sceneFresh = true;
    buildingScene = activeScene.get();
    {
        BuildBatch batch(*this);
        (*scenes.Builder(name))(*this, *activeScene);
        buildingScene = nullptr;
    }
}

// Host events ---------------------------------------------------------------

void Engine::SetApplicationPaused(bool paused) {
    const size_t n = components.size();
    for (size_t i = 0; i < n; ++i)
        if (components[i]->live && !components[i]->destroyed) components[i]->OnApplicationPause(paused);
}

} // namespace engine
