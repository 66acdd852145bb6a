// GameButtons: a menu button that reports its click to analytics, by the name of its object.
#pragma once

#include "engine/core/Component.h"

namespace game {

class GameButtons : public engine::Component {
public:
    // Clicks: the event the object's name chooses (first match wins); none for other names.
    void OnClickBtn();

    // Hooks
    void Start() override;   // binds the object's own button
};

} // namespace game
