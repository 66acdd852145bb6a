#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(SceneHost& host, std::string name) : host(host), name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go first, while their owner is still whole.
    children.clear();
    components.clear();
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    // The whole branch changes state first and its hooks run after, parents before children, so
    // that an OnEnable already finds every object below it active (and an OnDisable every one
    // inactive). Objects stay in memory until the frame's end, so the list cannot dangle.
    std::vector<SceneObject*> changed;
    MarkActive(parentActive, changed);
    // A hook may toggle an object further down; each is told its state as it is by then.
    for (SceneObject* o : changed) host.ActivationChanged(*o, o->activeInHierarchy);
}

void SceneObject::MarkActive(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    changed.push_back(this);
    for (auto& child : children) child->MarkActive(activeInHierarchy, changed);
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    for (size_t i = 0; i < parent->children.size(); ++i)
        if (parent->children[i].get() == this) return static_cast<int>(i);
    return 0;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& child : children) {
        if (child->name != first) continue;
        if (slash == std::string_view::npos) return child.get();
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(host, std::move(childName));
    SceneObject& ref = *child;
    ref.parent = this;
    ref.activeInHierarchy = activeInHierarchy;   // no components yet, so nothing to tell
    if (children.empty()) children.reserve(kFirstRoom);
    children.push_back(std::move(child));
    return ref;
}

bool SceneObject::IsDescendantOf(const SceneObject& other) const {
    for (const SceneObject* p = parent; p; p = p->parent)
        if (p == &other) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent) return;
    if (newParent == this || (newParent && newParent->IsDescendantOf(*this))) return;   // no cycles
    const Vec3 worldPosition = transform.Position();
    const Quat worldRotation = transform.Rotation();
    std::unique_ptr<SceneObject> self = host.Detach(*this);
    transform.Reparented();
    if (newParent) {
        parent = newParent;
        newParent->children.push_back(std::move(self));
    } else {
        parent = nullptr;
        host.ActiveScene().roots.push_back(std::move(self));
    }
    if (transform.Mirrored()) {
        // New ancestors now place a mirrored object, and its world pose may have changed
        // without a change of its own values.
        if (parent) parent->GetTransform().MarkMirrored();
        host.NoteMirroredMove(*this);
    }
    if (keepWorld) transform.SetPositionAndRotation(worldPosition, worldRotation);
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& ref = *component;
    if (components.empty()) components.reserve(kFirstRoom);
    components.push_back(std::move(component));
    host.Register(ref);
}

bool SceneObject::SendMessage(std::string_view message, const std::string& argument) {
    bool taken = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->destroyed && c->ReceiveMessage(message, argument)) taken = true;
    }
    return taken;
}

} // namespace engine
