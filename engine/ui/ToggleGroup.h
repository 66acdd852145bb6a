// ToggleGroup: keeps at most one of its toggles on, like the tabs of a panel.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    // Settings
    [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    // Members (kept by Toggle::SetGroup)
    [[nodiscard]] std::vector<Toggle*> Toggles() const;
    [[nodiscard]] Toggle* FirstOn() const;
    [[nodiscard]] bool AnyOn() const { return FirstOn() != nullptr; }
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    void TurnOthersOff(const Toggle& keep);

    bool allowSwitchOff = false;   // true: the last toggle that is on may be turned off by a press
    std::vector<Handle<Toggle>> members;
};

} // namespace engine
