// Math helpers on glm in the game's conventions: y up, z forward, x right, a positive yaw
// turns right; Euler angles in degrees applied roll (z), then pitch (x), then yaw (y).
#pragma once

#include <limits>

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
[[nodiscard]] float Angle(const Vec3& from, const Vec3& to);   // degrees 0 .. 180; 0 when either is zero
[[nodiscard]] float Angle(const Quat& from, const Quat& to);   // degrees 0 .. 180 of the turn between them

// Directions of a rotation
inline Vec3 Forward(const Quat& q) { return q * kForward; }
inline Vec3 Right(const Quat& q) { return q * kRight; }
inline Vec3 Up(const Quat& q) { return q * kUp; }
// The rotation whose forward is `forward` and whose up leans towards `up`; identity for a
// zero forward. Looking straight along `up` keeps the world's right as right.
[[nodiscard]] Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

// Comparison the game relies on: equal when the squared difference is below 1e-10.
bool Approximately(const Vec3& a, const Vec3& b);
bool Approximately(const Quat& a, const Quat& b);   // same rotation, whatever the sign

// Distances
[[nodiscard]] inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

// Blending: t is clamped to 0 .. 1, so 1 or more gives the target exactly.
[[nodiscard]] float Lerp(float a, float b, float t);
[[nodiscard]] Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
[[nodiscard]] Quat Slerp(const Quat& a, const Quat& b, float t);   // the short way round
// Turns the direction by the fraction t of the angle between them and blends the lengths.
[[nodiscard]] Vec3 Slerp(const Vec3& a, const Vec3& b, float t);

// Stepping: each call moves at most the given amount, never past the target, and lands on
// the target exactly once it is within reach.
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
[[nodiscard]] Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Turns the direction by at most maxRadiansDelta and changes the length by at most
// maxMagnitudeDelta. A zero vector has no direction: it moves straight by maxMagnitudeDelta.
[[nodiscard]] Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
[[nodiscard]] Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);

// Smoothing: a critically damped spring that reaches the target in about smoothTime seconds;
// velocity is the caller's state between calls.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                               float maxSpeed = std::numeric_limits<float>::infinity());
[[nodiscard]] Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace math
} // namespace engine
