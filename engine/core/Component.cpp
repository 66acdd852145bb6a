#include "engine/core/Component.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner->GetTransform(); }
Engine& Component::GetEngine() const { return owner->GetEngine(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!owner || destroyed) return;
    Engine& engine = owner->GetEngine();
    if (value) engine.WakeIfActive(*this);
    else engine.Disable(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled() || destroyed) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner->Name() + "' is inactive!");
        return 0;
    }
    return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { GetEngine().Routines().Stop(id); }

void Component::StopAllRoutines() {
    if (owner) GetEngine().Routines().StopAll(*this);
}

void Component::BindMessage(std::string name, MessageHandler handler) {
    messageHandlers.emplace_back(std::move(name), std::move(handler));
}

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
