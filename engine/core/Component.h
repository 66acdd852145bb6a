// Component: a piece of behaviour or data on a scene object, with the engine's hooks.
//
// Hook order, for one component:
//   Awake        once, when the component exists on an object active in the hierarchy
//                (objects made by a scene builder or a template wake after the whole build)
//   OnEnable     after Awake, and each time it becomes enabled and active again
//   Start        once, in the frame step before its first Update
//   Update       every frame while enabled and active
//   LateUpdate   every frame, after routines and animation
//   OnDisable    when disabled, deactivated, or before OnDestroy; its routines end here,
//                or already at Destroy when the component or its object is destroyed
//   OnDestroy    once, at the end of the frame it was destroyed in (only if it woke)
// Contact hooks (OnTriggerEnter, OnCollisionEnter) run in the physics step;
// OnApplicationPause when the host pauses or resumes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/KindTag.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class Engine;
class SceneHost;
class SceneObject;
class Transform;

class Component : public Object {
public:
    // The frame hooks a class overrides; the engine walks only the components that have them.
    static constexpr uint8_t kHookStart = 1, kHookUpdate = 2, kHookLateUpdate = 4;

    Component() = default;
    ~Component() override;

    // Owner
    [[nodiscard]] SceneObject& GetObject() const { return *owner; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Engine& GetEngine() const;
    [[nodiscard]] SceneHost& GetHost() const;   // the engine as the engine's own subsystems reach it

    // Enabled
    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }   // destruction requested

    // Routines (owned by this component; see Routine.h)
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Messages: a named message sent to the object (animation events, the native bridge)
    // reaches every handler bound under that name.
    using MessageHandler = std::function<void(const std::string& argument)>;
    void BindMessage(std::string name, MessageHandler handler);
    bool ReceiveMessage(std::string_view name, const std::string& argument);

    // Hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnCollisionEnter(SceneObject& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Whether this is a T (the class itself, or one derived from it). Looking components up by
    // type mostly meets the wrong ones, and a failed dynamic_cast walks the class tree: the answer
    // for each class it was made as is worked out once and remembered.
    template <typename T>
    [[nodiscard]] bool Is() const {
        if constexpr (std::is_base_of_v<T, Component>) {
            return true;
        } else {
            struct Known {
                const void* madeAs;
                bool is;
            };
            static std::vector<Known> known;   // per T; scene objects live on the main thread only
            if (madeAs)
                for (const Known& k : known)
                    if (k.madeAs == madeAs) return k.is;
            const bool is = dynamic_cast<const T*>(this) != nullptr;
            if (madeAs) known.push_back({madeAs, is});
            return is;
        }
    }

private:
    friend class Engine;
    friend class SceneObject;

    SceneObject* owner = nullptr;   // the owner outlives its components
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;          // OnEnable ran without a matching OnDisable
    bool destroyed = false;     // destruction requested
    bool finished = false;      // OnDestroy has run; deleted with the next sweep
    uint8_t frameHooks = 0;     // which of Start, Update, LateUpdate this class has (kHook*)
    const void* madeAs = nullptr;   // the class AddComponent made it as (&kindTag<T>), or none
    std::vector<std::pair<std::string, MessageHandler>> messageHandlers;
};

} // namespace engine
