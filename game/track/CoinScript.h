// CoinScript: marks a coin's visible part; it has no behaviour of its own.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CoinScript : public engine::Component {};

} // namespace game
