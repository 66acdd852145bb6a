/*
 * Tracks toggles through handles and works on snapshots of the live ones, so listeners may change
 * the membership during a loop.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& m : members)
        if (Toggle* t = m.Get()) live.push_back(t);
    return live;
}

Toggle* ToggleGroup::FirstOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Bypasses Press, so this works even when AllowSwitchOff is false.
    for (Toggle* t : Toggles()) t->SetIsOn(false);
}

void ToggleGroup::Join(Toggle& toggle) {
    // Joining is also the moment to drop handles whose toggle is gone.
    std::erase_if(members, [](const Handle<Toggle>& m) { return !m; });
    members.emplace_back(toggle);
}

void ToggleGroup::Leave(const Toggle& toggle) {
    std::erase_if(members, [&](const Handle<Toggle>& m) { return !m || m.Get() == &toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle& keep) {
    // A listener may move toggles between groups: walk a copy.
    for (Toggle* t : Toggles())
        if (t != &keep) t->SetIsOn(false);
}

} // namespace engine
