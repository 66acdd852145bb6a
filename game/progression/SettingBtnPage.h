// SettingBtnPage: the page that the settings corner button belongs to. The button stands
// outside the page, on the bar that stays up over other screens; the page tells it through the
// button's own events to show while the page shows and to hide while another screen covers it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SettingBtnPage final : public engine::Component {
public:
    // Hooks
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
