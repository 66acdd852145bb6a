// Vignette: the frame the game lays over a shared screenshot — clear in the middle, darkening towards the edges.
#pragma once

#include <memory>

#include "engine/device/Texture2D.h"

namespace game {

inline constexpr int kVignetteSize = 256;   // pixels a side; scaled to the screenshot when used

[[nodiscard]] engine::Texture2D MakeVignette(int size = kVignetteSize);
// The game's vignette at its shipped size, painted once per process and shared by every facade:
// painting it anew cost each headless race a millisecond, and a copy of its quarter megabyte
// per race a fresh allocation and its release.
[[nodiscard]] std::shared_ptr<const engine::Texture2D> GameVignette();

} // namespace game
