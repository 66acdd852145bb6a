/*
 * Connects a component to its owner and host. The getters dereference owner, so they need
 * SceneObject::Attach to have run. Enable changes and routines go on to the host, while named
 * messages are answered here from the handlers bound to this component.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner->GetTransform(); }
Engine& Component::GetEngine() const { return owner->GetEngine(); }
SceneHost& Component::GetHost() const { return owner->GetHost(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Without an owner, or once destruction is requested, only the flag changes and the host isn't
    // told.
    if (!owner || destroyed) return;
    SceneHost& host = owner->GetHost();
    if (value) host.WakeIfActive(*this);
    else host.Disable(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled() || destroyed) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner->Name() + "' is inactive!");
        return 0;
    }
    return GetHost().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetHost().Routines().Stop(id); }

void Component::StopAllRoutines() {
    if (owner) GetHost().Routines().StopAll(*this);
}

void Component::BindMessage(std::string name, MessageHandler handler) {
    messageHandlers.emplace_back(std::move(name), std::move(handler));
}

// Handlers run in binding order: two bound under one name both get the argument. Each runs from a
// copy, since a BindMessage inside it can reallocate the vector and move the stored function.
bool Component::ReceiveMessage(std::string_view name, const std::string& argument) {
    bool taken = false;
    // Index walk: a handler may bind further handlers.
    for (size_t i = 0; i < messageHandlers.size(); ++i) {
        if (messageHandlers[i].first != name) continue;
        MessageHandler handler = messageHandlers[i].second;   // the handler may rebind itself
        handler(argument);
        taken = true;
    }
    return taken;
}

} // namespace engine
