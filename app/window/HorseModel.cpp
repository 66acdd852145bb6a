#include "app/window/HorseModel.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/look/CoatPaint.h"

namespace desktop {

namespace {

using engine::Color;
using engine::MeshKind;
using glm::mat4;
using glm::vec3;

constexpr float kTau = 6.2831853f;

// Built in metres of a horse 0.6 wide, 1.0 tall and 1.4 long, then divided by that into the unit box.
constexpr vec3 kReference{0.6f, 1.0f, 1.4f};
constexpr vec3 kBodyCentre{0.f, 0.f, -0.04f};
constexpr vec3 kNeckBase{0.f, 0.06f, 0.3f};     // in the body
constexpr float kNeckLength = 0.3f;             // metres from its base to the head
constexpr vec3 kTailRoot{0.f, 0.1f, -0.4f};     // in the body
constexpr float kTailLength = 0.3f;             // metres
constexpr float kHipDepth = -0.1f;              // metres below the body's centre where the legs hang
constexpr float kHipSide = 0.16f;               // metres either side of the middle: the legs' outer sides stand clear of the flanks
constexpr float kHipReach = 0.3f;               // metres fore and aft of the body's centre
constexpr float kUpperLeg = 0.19f, kLowerLeg = 0.15f, kHoof = 0.06f;   // metres; together the hip's height

// Rest angles, degrees: the neck leans forward, the head hangs on it, the tail falls back.
constexpr float kNeckRest = 32.f, kHeadRest = 15.f, kTailRest = 25.f, kEarTilt = -15.f;

// The gallop: legs swing, knees fold as a leg comes forward, and the body rocks once a stride.
constexpr float kStrideSwing = 50.f;      // degrees either way; the hooves reach well past chest and rump, seen from above
constexpr float kForeFold = 70.f;         // degrees a foreleg's knee folds, hoof back
constexpr float kHindFold = -60.f;        // degrees a hind leg's hock folds, hoof forward
constexpr float kStrideLift = 0.025f;     // metres the body bounds
constexpr float kStrideRock = 5.f;        // degrees the body pitches either way
constexpr float kRunningTail = 40.f;      // degrees the tail streams back, out behind the rump where the camera above sees it
// The order in which the hooves land in one stride: a gallop's four beats.
constexpr float kLegLag[4] = {0.5f, 0.75f, 0.f, 0.25f};

// Standing: a slow breath, a nod, a hind leg resting.
constexpr float kBreathLift = 0.006f;     // metres
constexpr float kNod = 3.f;               // degrees
constexpr float kRestingHock = -12.f;     // degrees

// The jump: legs fold under, the body pitches nose up at take-off and nose down to land.
constexpr float kTuckUpper[4] = {-70.f, -70.f, 35.f, 35.f};    // degrees
constexpr float kTuckLower[4] = {110.f, 110.f, -100.f, -100.f};
constexpr float kJumpPitch = 6.f;         // degrees either way
constexpr float kTuckHold = 1.6f;         // how soon the tuck is full: 1 tucks only at the top

mat4 Rotate(const mat4& m, float degrees, vec3 axis = {1.f, 0.f, 0.f}) {
    return degrees == 0.f ? m : glm::rotate(m, glm::radians(degrees), axis);
}

// How far a pitched body must rise for the hooves at its low end to stay on the ground.
float PitchClearance(float pitchDegrees) { return kHipReach * std::sin(glm::radians(std::abs(pitchDegrees))); }

// Collects the parts in order, each a unit shape scaled into place in a joint's frame.
class Builder {
public:
    void Add(const mat4& frame, vec3 centre, vec3 size, HorseShade shade, MeshKind mesh = MeshKind::Box) {
        parts[static_cast<size_t>(count++)] = {glm::scale(glm::translate(frame, centre), size), shade, mesh};
    }
    // A taper turned over, so it narrows downwards (a leg).
    void AddHanging(const mat4& frame, vec3 centre, vec3 size, HorseShade shade) {
        const mat4 m = glm::rotate(glm::translate(frame, centre), glm::radians(180.f), vec3(0.f, 0.f, 1.f));
        parts[static_cast<size_t>(count++)] = {glm::scale(m, size), shade, MeshKind::Taper};
    }
    std::array<HorsePart, kHorsePartCount> parts{};
    int count = 0;
};

void AddTrunk(Builder& b, const mat4& body) {
    // Slim, so that the legs swinging beside the flanks show from the camera above.
    b.Add(body, {0.f, 0.f, 0.f}, {0.32f, 0.3f, 0.78f}, HorseShade::Coat);
    b.Add(body, {0.f, -0.01f, 0.33f}, {0.34f, 0.3f, 0.2f}, HorseShade::Coat);    // chest
    b.Add(body, {0.f, 0.02f, -0.3f}, {0.36f, 0.34f, 0.26f}, HorseShade::Coat);   // rump
    b.Add(body, {0.f, 0.055f, 0.f}, {0.35f, 0.22f, 0.26f}, HorseShade::Cloth);
    b.Add(body, {0.f, -0.055f, 0.f}, {0.355f, 0.03f, 0.265f}, HorseShade::Trim);
    // Dapples on both flanks of the rump and on top of it.
    for (const float side : {-1.f, 1.f}) {
        b.Add(body, {side * 0.183f, 0.06f, -0.3f}, {0.01f, 0.08f, 0.08f}, HorseShade::Spot);
        b.Add(body, {side * 0.183f, -0.05f, -0.2f}, {0.01f, 0.06f, 0.06f}, HorseShade::Spot);
    }
    b.Add(body, {0.f, 0.193f, -0.33f}, {0.1f, 0.01f, 0.08f}, HorseShade::Spot);
}

void AddNeckAndHead(Builder& b, const mat4& body, const HorseRig& rig) {
    const mat4 neck = Rotate(glm::translate(body, kNeckBase), kNeckRest + rig.neck);
    b.Add(neck, {0.f, kNeckLength * 0.53f, 0.f}, {0.2f, 0.34f, 0.26f}, HorseShade::Coat, MeshKind::Taper);
    b.Add(Rotate(neck, rig.sway, {0.f, 0.f, 1.f}), {0.f, 0.18f, -0.13f}, {0.08f, 0.34f, 0.09f}, HorseShade::Mane);

    const mat4 head = Rotate(glm::translate(neck, {0.f, kNeckLength, 0.02f}), kHeadRest + rig.head);
    b.Add(head, {0.f, 0.f, 0.1f}, {0.19f, 0.19f, 0.26f}, HorseShade::Coat);
    b.Add(head, {0.f, -0.015f, 0.27f}, {0.16f, 0.15f, 0.12f}, HorseShade::Muzzle);
    b.Add(head, {0.f, 0.097f, 0.12f}, {0.06f, 0.01f, 0.22f}, HorseShade::Blaze);
    b.Add(head, {0.f, 0.1f, 0.f}, {0.09f, 0.03f, 0.08f}, HorseShade::Mane);   // forelock
    for (const float side : {-1.f, 1.f})
        b.Add(Rotate(glm::translate(head, {side * 0.065f, 0.1f, -0.02f}), kEarTilt), {0.f, 0.055f, 0.f}, {0.06f, 0.11f, 0.05f},
              HorseShade::Coat, MeshKind::Taper);
    for (const float side : {-1.f, 1.f}) b.Add(head, {side * 0.097f, 0.03f, 0.08f}, {0.012f, 0.04f, 0.04f}, HorseShade::Eye);
}

void AddTail(Builder& b, const mat4& body, const HorseRig& rig) {
    const mat4 root = Rotate(Rotate(glm::translate(body, kTailRoot), kTailRest + rig.tail), rig.sway, {0.f, 0.f, 1.f});
    // A taper's wide end hangs down: the tail fans out from its root to its tip.
    b.Add(root, {0.f, -kTailLength / 2.f, 0.f}, {0.14f, kTailLength, 0.1f}, HorseShade::Mane, MeshKind::Taper);
}

void AddLegs(Builder& b, const mat4& body, const HorseRig& rig) {
    for (size_t leg = 0; leg < 4; ++leg) {
        // Each part turns about its own top, so the shoulder and the knee stay joined.
        const float side = leg % 2 == 0 ? -kHipSide : kHipSide;
        const float reach = leg < 2 ? kHipReach : -kHipReach;
        const mat4 hip = Rotate(glm::translate(body, {side, kHipDepth, reach}), rig.upper[leg]);
        b.AddHanging(hip, {0.f, -kUpperLeg / 2.f, 0.f}, {0.13f, kUpperLeg + 0.02f, 0.14f}, HorseShade::Coat);
        const mat4 knee = Rotate(glm::translate(hip, {0.f, -kUpperLeg, 0.f}), rig.lower[leg]);
        b.Add(knee, {0.f, -kLowerLeg / 2.f, 0.f}, {0.08f, kLowerLeg, 0.09f}, HorseShade::Sock);
        b.Add(knee, {0.f, -kLowerLeg - kHoof / 2.f, 0.f}, {0.1f, kHoof, 0.11f}, HorseShade::Hoof);
    }
}

HorseRig Gallop(float phase) {
    HorseRig r;
    const float beat = kTau * phase;
    r.pitch = kStrideRock * std::sin(beat + 0.5f);
    r.lift = PitchClearance(r.pitch) + kStrideLift * (0.5f + 0.5f * std::sin(beat));
    r.neck = 10.f + 6.f * std::sin(beat + 1.5f);   // stretched forward, nodding with the stride
    r.head = -4.f * std::sin(beat + 1.5f);
    r.tail = kRunningTail + 8.f * std::sin(beat + 2.f);
    r.sway = 10.f * std::sin(beat);
    for (size_t leg = 0; leg < 4; ++leg) {
        const float w = kTau * (phase + kLegLag[leg]);
        r.upper[leg] = kStrideSwing * std::sin(w);
        // The knee folds while the leg travels forward (its swing falling), most at mid-swing.
        const float fold = std::max(0.f, -std::cos(w));
        r.lower[leg] = (leg < 2 ? kForeFold : kHindFold) * fold;
    }
    return r;
}

HorseRig Idle(float phase) {
    HorseRig r;
    const float breath = std::sin(kTau * phase);
    r.lift = kBreathLift * (0.5f + 0.5f * breath);   // up from standing, never through the ground
    r.neck = kNod * breath;
    r.head = kNod * std::sin(kTau * phase + 1.f);
    r.tail = 4.f * std::sin(kTau * phase + 2.f);
    r.sway = 3.f * std::sin(kTau * phase);
    r.upper[3] = 4.f;
    r.lower[3] = kRestingHock;
    return r;
}

HorseRig Jump(float phase) {
    HorseRig r;
    const float arc = std::sin(3.1415927f * std::clamp(phase, 0.f, 1.f));
    const float tuck = std::min(1.f, kTuckHold * arc);
    r.pitch = -kJumpPitch * std::cos(3.1415927f * std::clamp(phase, 0.f, 1.f));
    r.lift = PitchClearance(r.pitch);
    r.neck = 10.f * tuck - r.pitch;   // the head stays level as the body tips
    r.tail = 40.f * tuck;
    for (size_t leg = 0; leg < 4; ++leg) {
        r.upper[leg] = kTuckUpper[leg] * tuck;
        r.lower[leg] = kTuckLower[leg] * tuck;
    }
    return r;
}

// A winner prances: it bounces, paws with one foreleg then the other, tosses its head, tail up.
HorseRig Cheer(float phase) {
    constexpr float kBounce = 0.03f;   // metres
    constexpr float kPaw = -45.f, kPawFold = 90.f, kToss = 10.f;   // degrees
    HorseRig r;
    const float beat = kTau * phase;
    r.lift = kBounce * std::abs(std::sin(beat));
    r.head = -kToss * std::abs(std::sin(beat));
    r.tail = 30.f;
    r.sway = 8.f * std::sin(beat);
    const size_t pawing = phase < 0.5f ? 0 : 1;
    const float reach = std::abs(std::sin(2.f * beat));
    r.upper[pawing] = kPaw * reach;
    r.lower[pawing] = kPawFold * reach;
    return r;
}

// A loser hangs its head and lets its tail fall; it still breathes.
HorseRig Sulk(float phase) {
    HorseRig r = Idle(phase);
    r.neck += 28.f;
    r.head += 18.f;
    r.tail = -8.f;
    return r;
}

HorseRig Fallen() {
    HorseRig r;
    r.neck = 30.f;
    r.head = 20.f;
    r.tail = -10.f;
    r.upper = {-22.f, -14.f, 18.f, 26.f};
    r.lower = {6.f, 10.f, -6.f, -4.f};
    return r;
}

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

} // namespace

HorseRig HorseModel::Rig(HorsePose pose, float phase) {
    switch (pose) {
        case HorsePose::Gallop: return Gallop(phase);
        case HorsePose::Jump: return Jump(phase);
        case HorsePose::Fallen: return Fallen();
        case HorsePose::Cheer: return Cheer(phase);
        case HorsePose::Sulk: return Sulk(phase);
        case HorsePose::Idle: break;
    }
    return Idle(phase);
}

std::array<HorsePart, kHorsePartCount> HorseModel::Posed(HorsePose pose, float phase) {
    const HorseRig rig = Rig(pose, phase);
    const mat4 box = glm::scale(mat4(1.f), 1.f / kReference);
    const mat4 body = Rotate(glm::translate(box, kBodyCentre + vec3(0.f, rig.lift, 0.f)), rig.pitch);
    Builder b;
    AddTrunk(b, body);
    AddNeckAndHead(b, body, rig);
    AddTail(b, body, rig);
    AddLegs(b, body, rig);
    return b.parts;
}

HorseBounds HorseModel::Bounds(HorsePose pose, float phase) {
    HorseBounds bounds{vec3(1e9f), vec3(-1e9f)};
    for (const HorsePart& part : Posed(pose, phase))
        for (int corner = 0; corner < 8; ++corner) {   // of the unit shape every mesh fills
            const vec3 c{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
            const vec3 p = vec3(part.local * glm::vec4(c, 1.f));
            bounds.low = glm::min(bounds.low, p);
            bounds.high = glm::max(bounds.high, p);
        }
    return bounds;
}

std::array<std::optional<Color>, kHorseShadeCount> HorseModel::Shades(const content::CoatPaint& paint) {
    constexpr float kMuzzleShade = 0.8f;        // a muzzle a little darker than its coat
    constexpr float kDarkCoat = 0.15f;          // luma below which the muzzle goes lighter instead
    constexpr Color kHoof{0.16f, 0.13f, 0.11f, 1.f}, kEye{0.05f, 0.05f, 0.06f, 1.f};
    const Color muzzle = content::CoatPaint::Luma(paint.coat) < kDarkCoat ? Color{0.3f, 0.27f, 0.26f, 1.f}
                                                                          : Scaled(paint.coat, kMuzzleShade);
    std::array<std::optional<Color>, kHorseShadeCount> s{};
    auto set = [&s](HorseShade shade, std::optional<Color> c) { s[static_cast<size_t>(shade)] = c; };
    set(HorseShade::Coat, paint.coat);
    set(HorseShade::Muzzle, muzzle);
    set(HorseShade::Mane, paint.mane);
    set(HorseShade::Blaze, paint.blaze);
    // Without socks the lower legs take the muzzle's shade, so a swinging leg stands out from the flank.
    set(HorseShade::Sock, paint.socks.value_or(muzzle));
    set(HorseShade::Spot, paint.spots);
    set(HorseShade::Cloth, paint.cloth);
    set(HorseShade::Trim, paint.trim);
    set(HorseShade::Hoof, kHoof);
    set(HorseShade::Eye, kEye);
    return s;
}

} // namespace desktop
