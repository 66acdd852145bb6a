// SceneHost: what scene objects, components and the engine's subsystems ask of the engine that hosts them.
//
// The engine owns the frame and the subsystems, so it stands above them; what stands below it
// reaches it through this: the components' lifecycle, routines, the frame's time, finding objects
// by tag, the mirrored moves physics looks at, and the engine's subsystems by type.
#pragma once

#include <cassert>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/KindTag.h"

namespace engine {

class Component;
class Engine;
class FrameTime;
class RoutineScheduler;
class Scene;
class SceneObject;

class SceneHost {
public:
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // The host of this process, for static helpers (one engine at a time).
    [[nodiscard]] static SceneHost& Current();
    [[nodiscard]] static bool HasCurrent();

    // The engine itself, for the game above it. Every host is an engine, but below the engine's
    // folder that cannot be written as a cast, so the host keeps the reference.
    [[nodiscard]] Engine& GetEngine() const { return engine; }

    // Frame
    [[nodiscard]] virtual FrameTime& Time() = 0;
    [[nodiscard]] virtual RoutineScheduler& Routines() = 0;

    // Scenes: the active one holds an object moved to the root.
    [[nodiscard]] virtual Scene& ActiveScene() = 0;
    // Finding (active objects only, in the active scene and the surviving objects)
    [[nodiscard]] virtual std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const = 0;

    // Subsystems: the one of class T the engine owns (its PhysicsWorld, its AnimationSystem).
    template <typename T>
    [[nodiscard]] T& Service() const {
        void* service = FindService(&kindTag<T>);
        assert(service && "the engine owns no subsystem of this class");
        return *static_cast<T*>(service);
    }

    // Mirrored transforms (see Transform::MarkMirrored) that changed, each object once until
    // the next take; an object given new ancestors counts as changed.
    virtual void NoteMirroredMove(SceneObject& object) = 0;
    virtual void TakeMirroredMoves(std::vector<Handle<SceneObject>>& into) = 0;   // replaces what into held

protected:
    explicit SceneHost(Engine& self) : engine(self) {}
    ~SceneHost() = default;

    // The subsystem whose class has this kindTag, or nullptr.
    [[nodiscard]] virtual void* FindService(const void* kind) const = 0;

    // Current: from when the engine is whole until it starts to come apart.
    void BecomeCurrent();
    void StopBeingCurrent();

private:
    friend class Component;
    friend class SceneObject;

    // Lifecycle plumbing
    virtual void Register(Component& component) = 0;
    virtual void WakeIfActive(Component& component) = 0;
    virtual void Disable(Component& component) = 0;
    virtual void ActivationChanged(SceneObject& object, bool nowActive) = 0;
    virtual std::unique_ptr<SceneObject> Detach(SceneObject& object) = 0;

    Engine& engine;
};

} // namespace engine
