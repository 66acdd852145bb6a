/*
 * Keeps a non-owning pointer to the process's current host.
 */
#include "engine/core/SceneHost.h"

namespace engine {

namespace {
SceneHost* current = nullptr;
}

SceneHost& SceneHost::Current() {
    assert(current && "no engine exists");
    return *current;
}

bool SceneHost::HasCurrent() { return current != nullptr; }

void SceneHost::BecomeCurrent() { current = this; }

void SceneHost::StopBeingCurrent() {
    // If another host has since become current, its pointer stays.
    if (current == this) current = nullptr;
}

} // namespace engine
