// Haze: how far the window's eye sees; the scene fades into the haze colour between these.
#pragma once

namespace desktop {

inline constexpr float kHazeStart = 40.f;   // metres from the eye where the haze begins
inline constexpr float kHazeEnd = 180.f;    // metres where only haze is left: nothing beyond is seen

} // namespace desktop
