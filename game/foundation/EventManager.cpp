/*
 * Keeps one listener list per event type and changes it without disturbing a dispatch under way.
 * Registering appends, which a running walk does not reach; unregistering erases at once or,
 * during a walk, leaves a null for Compact to clear later. Find does the range check for the
 * methods here, so an unknown type is ignored or counts as empty.
 */
#include "game/foundation/EventManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"

namespace game {

namespace {

std::string TypeName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the mangled name if demangling fails.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info.name());
}

// A component names itself by its object, as the scene shows it; anything else by its type.
std::string TextForm(IClientEventListener& listener) {
    const std::string type = TypeName(typeid(listener));
    if (auto* component = dynamic_cast<engine::Component*>(&listener))
        return component->GetObject().Name() + " (" + type + ")";
    return type;
}

} // namespace

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    ListenerList* list = Find(type);
    if (!list || !listener) return;
    if (!list->exists) {
        list->exists = true;
        list->entries.push_back(listener);
        return;
    }
    // A listener removed during a walk left only a null, so it is not found here and may register
    // again, at the end.
    if (std::find(list->entries.begin(), list->entries.end(), listener) != list->entries.end()) {
        engine::Log::Info(engine::Format("The listener({0}) has been registered for Client Event({1}).",
                                         TextForm(*listener), ToString(type)));
        return;
    }
    list->entries.push_back(listener);
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    ListenerList* list = Find(type);
    if (!list || !list->exists || !listener) return;
    // One match is enough, since registration refuses duplicates.
    auto it = std::find(list->entries.begin(), list->entries.end(), listener);
    if (it == list->entries.end()) return;
    // Erasing here would shift the walk: with A, B, C, if C's handler removed A, C would move to
    // position 1 and be called again.
    if (list->walks > 0) {
        *it = nullptr;
        list->hasHoles = true;
    } else {
        list->entries.erase(it);
    }
}

bool EventManager::HasList(ClientEventType type) const {
    const ListenerList* list = Find(type);
    return list && list->exists;
}

int EventManager::ListenerCount(ClientEventType type) const {
    const ListenerList* list = Find(type);
    if (!list) return 0;
    // Nulls left by a running walk are not listeners, so the vector's size would count too many.
    return static_cast<int>(std::count_if(list->entries.begin(), list->entries.end(),
                                          [](const IClientEventListener* l) { return l != nullptr; }));
}

EventManager::ListenerList* EventManager::Find(ClientEventType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= kClientEventTypeCount) return nullptr;
    return &_clientEventListener[static_cast<std::size_t>(index)];
}

const EventManager::ListenerList* EventManager::Find(ClientEventType type) const {
    // Shares the range check; the other overload changes nothing, and the result is const again.
    return const_cast<EventManager*>(this)->Find(type);
}

// Moves entries to new positions, so it must wait until no walk of this list is running.
void EventManager::Compact(ListenerList& list) {
    std::erase(list.entries, nullptr);
    list.hasHoles = false;
}

} // namespace game
