// FreeSkinPanel: the free-skin trial offer shown when a race scene starts; closing it lets the
// first tap start the race.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FreeSkinPanel : public engine::Component {
public:
    void OnClosePanel();   // bound to the panel's close button
};

} // namespace game
