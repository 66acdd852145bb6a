// FadePanel: marks the splash's fading panel; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace game {

class FadePanel : public engine::Component {};

} // namespace game
