// PEDestoryTimed: marks a particle effect placed on a course; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PEDestoryTimed : public engine::Component {};

} // namespace game
