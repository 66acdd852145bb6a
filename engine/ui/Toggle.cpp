/*
 * Routes each state change through Store, which ignores repeats, settles the group and then
 * notifies.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Store(value, true); }
// Silences this toggle only: group members it turns off still notify their own listeners.
void Toggle::SetIsOnWithoutNotify(bool value) { Store(value, false); }

bool Toggle::Press() {
    if (!AcceptsPress()) return false;
    if (isOn && group && !group->AllowSwitchOff()) return false;
    Store(!isOn, true);
    return true;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group.Get() == newGroup) return;
    if (ToggleGroup* old = group.Get()) old->Leave(*this);
    group = newGroup;
    if (!newGroup) return;
    newGroup->Join(*this);
    // Join appended this toggle last, so FirstOn finds any earlier member that is on, and this one
    // then yields.
    if (isOn && newGroup->FirstOn() != this) Store(false, true);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.Get()) g->Leave(*this);
}

void Toggle::Store(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    // The others go off first, so that a listener of this toggle sees the group settled.
    if (isOn && group) group->TurnOthersOff(*this);
    if (notify) onValueChanged.Invoke(isOn);
}

} // namespace engine
