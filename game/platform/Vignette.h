// Vignette: the frame the game lays over a shared screenshot — clear in the middle, darkening towards the edges.
#pragma once

#include "engine/device/Texture2D.h"

namespace game {

inline constexpr int kVignetteSize = 256;   // pixels a side; scaled to the screenshot when used

[[nodiscard]] engine::Texture2D MakeVignette(int size = kVignetteSize);

} // namespace game
