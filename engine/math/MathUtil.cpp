/*
 * Builds, compares, blends and steps vectors and rotations. Direction functions split a vector
 * into unit direction and length, treat the two separately and recombine them, falling back to
 * straight-line movement when a length is too small to give a direction. The stepping and blending
 * functions return the target itself at the end, so callers can reach it without rounding error.
 * No state is kept here; SmoothDamp works on the velocity its caller passes in.
 */
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

namespace {

constexpr float kTinyLength = 1e-6f;

// Some unit vector at right angles to v (v non-zero), for turns between opposite directions.
Vec3 AnyPerpendicular(const Vec3& v) {
    Vec3 p = glm::cross(v, kUp);
    // The first cross product vanishes when v runs along up; v is then far from parallel to right,
    // so the second one works.
    if (glm::length(p) < kTinyLength) p = glm::cross(v, kRight);
    return glm::normalize(p);
}

// Angle between unit vectors; atan2 keeps its precision near 0 and 180 where acos loses it.
float UnitAngle(const Vec3& a, const Vec3& b) {
    // For unit vectors the cross product's length is the sine and the dot product the cosine,
    // giving 0 to pi.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

} // namespace

Quat Euler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

float Repeat360(float degrees) {
    float a = std::fmod(degrees, 360.f);
    // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
    if (a < 0.f) a += 360.f;
    if (a >= 360.f) a -= 360.f;   // -tiny + 360 rounds up to 360
    return a;
}

Vec3 EulerAngles(const Quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so R[row][col] is m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // This element is -sin(pitch); rounding can push it just outside -1 to 1, where asin would
    // return NaN.
    const float sinPitch = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinPitch);
    float y, z;
    if (std::abs(sinPitch) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll share an axis, so put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // With roll at zero the matrix's first column is (cos yaw, 0, -sin yaw), which is what the
        // line above reads.
        z = 0.f;
    }
    return {Repeat360(glm::degrees(x)), Repeat360(glm::degrees(y)), Repeat360(glm::degrees(z))};
}

float Angle(const Vec3& from, const Vec3& to) {
    const float a = glm::length(from), b = glm::length(to);
    if (a < kTinyLength || b < kTinyLength) return 0.f;
    return glm::degrees(UnitAngle(from / a, to / b));
}

float Angle(const Quat& from, const Quat& to) {
    const Quat d = glm::conjugate(glm::normalize(from)) * glm::normalize(to);
    const float s = glm::length(Vec3{d.x, d.y, d.z});
    // A quaternion stores half the angle, hence the doubling. q and -q are the same rotation, so
    // the absolute value of w picks the shorter turn.
    return glm::degrees(2.f * std::atan2(s, std::abs(d.w)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < kTinyLength) return Identity();
    const Vec3 z = forward / length;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < kTinyLength) {
        // No up to lean on: keep the world's right, or forward when right is the view itself.
        x = kRight - z * glm::dot(kRight, z);
        if (glm::length(x) < kTinyLength) x = kForward - z * glm::dot(kForward, z);
    }
    x = glm::normalize(x);
    // Already of unit length, because z and x are perpendicular unit vectors. The order of the
    // operands keeps the basis right-handed, as quat_cast needs.
    const Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

bool Approximately(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

bool Approximately(const Quat& a, const Quat& b) {
    // Expects unit quaternions. The dot product is the cosine of half the angle between them, so
    // the tolerance is roughly 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 1.f - 1e-6f;
}

float Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // a + (b - a) can round to something other than b, so the end is returned directly.
    return t >= 1.f ? b : a + (b - a) * t;
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t >= 1.f ? b : a + (b - a) * t;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    if (t <= 0.f) return a;
    if (t >= 1.f) return b;
    return glm::normalize(glm::slerp(a, b, t));
}

Vec3 Slerp(const Vec3& a, const Vec3& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (t >= 1.f) return b;
    const float la = glm::length(a), lb = glm::length(b);
    if (la < kTinyLength || lb < kTinyLength) return Lerp(a, b, t);
    const Vec3 from = a / la, to = b / lb;
    const float angle = UnitAngle(from, to);
    Vec3 axis = glm::cross(from, to);
    // The cross product vanishes for equal and for opposite directions. Opposite ones need some
    // real axis to turn about; for equal ones the angle is about zero and the axis hardly matters.
    axis = glm::length(axis) < kTinyLength ? AnyPerpendicular(from) : glm::normalize(axis);
    const Vec3 direction = glm::angleAxis(angle * t, axis) * from;
    // Halfway from (2,0,0) to (0,0,4) is a vector of length 3 at 45 degrees to both.
    return glm::normalize(direction) * Lerp(la, lb, t);
}

float MoveTowards(float current, float target, float maxDelta) {
    const float gap = target - current;
    // With maxDelta 3 and target 10, a current of 0 moves to 3, while 8 lands on 10.
    if (std::abs(gap) <= maxDelta) return target;
    return current + (gap > 0.f ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 gap = target - current;
    const float distance = glm::length(gap);
    if (distance <= maxDelta || distance == 0.f) return target;
    return current + gap / distance * maxDelta;
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float currentLength = glm::length(current), targetLength = glm::length(target);
    if (currentLength < kTinyLength || targetLength < kTinyLength)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vec3 from = current / currentLength, to = target / targetLength;
    const float length = MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    const float angle = UnitAngle(from, to);
    // Once the length has arrived too, target itself is returned, since to * length could differ
    // in the last bits.
    if (angle <= maxRadiansDelta) return length == targetLength ? target : to * length;
    Vec3 axis = glm::cross(from, to);
    axis = glm::length(axis) < kTinyLength ? AnyPerpendicular(from) : glm::normalize(axis);
    return glm::normalize(glm::angleAxis(maxRadiansDelta, axis) * from) * length;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle <= maxDegreesDelta) return to;
    // The angle exceeds the step here, so the fraction is below 1: a 30 degree step across 90
    // degrees gives one third.
    return Slerp(from, to, maxDegreesDelta / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.f) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the gap limits the speed; the default infinite maxSpeed leaves the gap as it is.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float reachable = current - change;
    // Must be computed before velocity is overwritten, because it needs the incoming value.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = reachable + (change + temp) * decay;
    // The spring's step can carry it past the target; it stops there instead.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        // Without this the next call would start with the old speed and be carried off the target.
        velocity = 0.f;
    }
    return result;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (deltaTime <= 0.f) return current;
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Shortens the whole vector rather than each axis, so the direction of travel is kept.
    if (const float length = glm::length(change); length > maxChange) change *= maxChange / length;
    const Vec3 reachable = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 result = reachable + (change + temp) * decay;
    // A positive dot product means the result lies beyond the target along the direction of
    // approach.
    if (glm::dot(target - current, result - target) > 0.f) {
        result = target;
        velocity = Vec3{0.f};
    }
    return result;
}

} // namespace engine::math
