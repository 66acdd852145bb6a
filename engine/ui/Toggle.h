// Toggle: an on/off control; in a toggle group at most one member is on.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable {
public:
    // State: listeners hear each change, with the new state.
    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    // Pressing: flips the toggle when AcceptsPress(); a grouped toggle that is on stays on
    // unless its group allows switching off. Returns whether the state changed.
    bool Press();

    // Group: optional; joining turns this one off if the group already has one on.
    [[nodiscard]] ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* newGroup);

    // Listeners
    ListenerId AddListener(std::function<void(bool)> listener) { return onValueChanged.Add(std::move(listener)); }
    void RemoveAllListeners() { onValueChanged.RemoveAll(); }

    // Hooks
    void OnDestroy() override;

private:
    void Store(bool value, bool notify);

    bool isOn = false;   // the state shown and heard
    Handle<ToggleGroup> group;
    ListenerList<bool> onValueChanged;
};

} // namespace engine
