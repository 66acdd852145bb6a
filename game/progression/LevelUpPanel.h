// LevelUpPanel: the panel that announces a new experience level; it asks for a large native
// ad and an interstitial when it appears.
#pragma once

#include "engine/core/Component.h"

namespace game {

class LevelUpPanel : public engine::Component {
public:
    // Engine hooks
    void OnEnable() override;
};

} // namespace game
