// FreeSkinPanel: the free-skin trial offer shown when a race scene starts. For now it only
// closes: closing lets the first tap start the race. The trial itself (a video, then a
// skin for one race) joins it with the offers work.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FreeSkinPanel : public engine::Component {
public:
    void OnClosePanel();   // bound to the panel's close button
};

} // namespace game
