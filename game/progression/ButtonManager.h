// ButtonManager: a close button that asks for the helper panel.
#pragma once

#include "engine/core/Component.h"

namespace game {

class ButtonManager : public engine::Component {
public:
    // Clicks
    void OnClickCloseBtn();   // dispatches ShowHelperPanel
};

} // namespace game
