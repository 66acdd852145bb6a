// Math helpers on glm in the game's conventions: y up, z forward, x right, a positive yaw
// turns right; Euler angles in degrees applied roll (z), then pitch (x), then yaw (y).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

namespace math {

inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};

// Angles
Quat Euler(const Vec3& degrees);              // roll, then pitch, then yaw
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
Vec3 EulerAngles(const Quat& rotation);       // each angle in [0, 360)
float Repeat360(float degrees);               // into [0, 360)
inline Quat Identity() { return Quat{1.f, 0.f, 0.f, 0.f}; }

// Directions of a rotation
inline Vec3 Forward(const Quat& q) { return q * kForward; }
inline Vec3 Right(const Quat& q) { return q * kRight; }
inline Vec3 Up(const Quat& q) { return q * kUp; }

// Comparison the game relies on: equal when the squared difference is below 1e-10.
bool Approximately(const Vec3& a, const Vec3& b);
bool Approximately(const Quat& a, const Quat& b);   // same rotation, whatever the sign

} // namespace math
} // namespace engine
