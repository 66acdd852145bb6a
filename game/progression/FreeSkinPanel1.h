// FreeSkinPanel1: the free-skin panel's companion — a large native ad while the panel shows,
// and the end of the trial when the race scene goes.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FreeSkinPanel1 : public engine::Component {
public:
    static constexpr float kAdDelay = 0.2f;   // game seconds before the large native ad

    // Engine hooks
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAdLater();
};

} // namespace game
