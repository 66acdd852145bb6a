// SceneObject: a named node of the scene tree that owns its children and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneHost.h"
#include "engine/core/Transform.h"

namespace engine {

class SceneObject final : public Object {
public:
    SceneObject(SceneHost& host, std::string name);
    ~SceneObject() override;

    // Identity
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    [[nodiscard]] bool CompareTag(std::string_view t) const { return tag == t; }
    [[nodiscard]] int Layer() const { return layer; }   // 0 .. 31
    void SetLayer(int value) { layer = value; }

    // Activation: an object is active in the hierarchy when it and all its parents are.
    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy
    [[nodiscard]] Transform& GetTransform() { return transform; }
    [[nodiscard]] const Transform& GetTransform() const { return transform; }
    [[nodiscard]] SceneObject* Parent() const { return parent; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    [[nodiscard]] int SiblingIndex() const;
    [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    // A direct child by name, or a path of names ("Canvas/Panel/Label"); inactive ones too.
    [[nodiscard]] SceneObject* FindChild(std::string_view path) const;
    SceneObject& CreateChild(std::string childName);
    // Moves this object under newParent (nullptr: the scene's root). With keepWorld the
    // world position and rotation stay; otherwise the local values do.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    [[nodiscard]] bool IsDescendantOf(const SceneObject& other) const;

    // Components
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(alignof(T) <= BlockPool::kGranule, "components come from the block pool, which aligns to its granule");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->frameHooks = FrameHooksOf<T>();
        component->madeAs = &kindTag<T>;
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (auto& c : components)
            if (!c->destroyed && c->template Is<T>()) return dynamic_cast<T*>(c.get());
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components)
            if (!c->destroyed && c->template Is<T>()) found.push_back(dynamic_cast<T*>(c.get()));
        return found;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Messages: calls the handlers bound under name on every component; false if none took it.
    bool SendMessage(std::string_view message, const std::string& argument = {});

    // Engine
    [[nodiscard]] Engine& GetEngine() const { return host.GetEngine(); }
    [[nodiscard]] SceneHost& GetHost() const { return host; }   // the engine as the engine's own subsystems reach it
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }   // destruction requested

private:
    friend class Engine;

    // Room made for the first child or component: most objects get a few of each, and a scene
    // is built of hundreds of objects, so growing one slot at a time would cost a heap trip each.
    static constexpr size_t kFirstRoom = 4;

    // A hook the class (or a base between it and Component) declares has its own member type.
    template <typename T>
    static constexpr uint8_t FrameHooksOf() {
        uint8_t hooks = 0;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) hooks |= Component::kHookStart;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= Component::kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= Component::kHookLateUpdate;
        return hooks;
    }

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (auto& child : children) child->template CollectInChildren<T>(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkActive(bool parentActive, std::vector<SceneObject*>& changed);

    SceneHost& host;   // outlives every object it holds
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    Transform transform{*this};
    SceneObject* parent = nullptr;   // the parent owns us, so it outlives us
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace engine
