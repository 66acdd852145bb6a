// FarSleep: lets a piece that moves by itself stand still while no body that forces move is near
// enough to meet it, and steps it through every frame it missed when one comes near.
//
// A sleeping piece's pose is what its own steps would have made of the frames' game times, so
// on waking it is handed those times, oldest first, and stands exactly where it would have
// stood: nothing that can see it (a contact, a ray, a bot looking ahead) can tell a course
// that slept from one that did not. Pieces wake at the start of each frame's physics when a
// body has come within reach, before a ray that reaches them, when a reader that looks farther
// than physics (a bot, a window's view) asks for the stretch it looks at, and whenever the
// piece itself is about to change (a new clip, a new speed, being disabled).
//
// A world without any body that forces move (a menu, a bare test) never sleeps: there is no
// horse to measure from.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathUtil.h"

namespace engine {

class FarSleep;
class Transform;

// A piece that may sleep: one missed frame at a time, with that frame's game time.
class Sleeper {
public:
    virtual void CatchUp(float gameDeltaSeconds) = 0;
    virtual void Woke() {}   // after the last frame caught up

protected:
    Sleeper() = default;
    ~Sleeper() = default;
    Sleeper(const Sleeper&) = default;
    Sleeper& operator=(const Sleeper&) = default;
};

// What a sleeping piece keeps of its sleep; a member of the piece, which wakes it (FarSleep::Wake)
// before it is disabled, so the world never holds a nap that is gone.
class Nap {
public:
    [[nodiscard]] bool Asleep() const { return since >= 0; }

private:
    friend class FarSleep;
class Transform;
    int64_t since = -1;   // the first frame slept through; -1 awake
    int64_t last = -1;    // the last frame slept through so far
    size_t slot = 0;      // place in the world's list of sleepers
    Vec3 at{0.f};         // where the piece fell asleep, world units
};

class FarSleep {
public:
    // Round every body that forces move, pieces stay awake: physics keeps boxes true 8 units
    // round a body and a piece's box stands at most kRoam off where it fell asleep, so a sleeper
    // is always well out of a body's reach, a step and a respawn's jump back to a checkpoint
    // included (the respawned horse wakes what is round it before the next step).
    static constexpr float kWakeReach = 36.f;   // world units
    static constexpr float kDrowse = 4.f;       // world units past the reach before a piece falls asleep
    static constexpr float kRoam = 16.f;        // world units a piece's box stands off where it fell asleep

    FarSleep() = default;
    FarSleep(const FarSleep&) = delete;
    FarSleep& operator=(const FarSleep&) = delete;

    // Settings
    [[nodiscard]] bool Enabled() const { return enabled; }
    void SetEnabled(bool on);   // off wakes every sleeper at once
    [[nodiscard]] float WakeReach() const { return wakeReach; }
    void SetWakeReach(float units);   // world units; a window that draws far sets its view's depth

    // Pieces
    // The piece's own turn this frame: true when it sleeps through it and must not step.
    bool Dozes(Sleeper& piece, Nap& nap, const Transform& where);
    // Steps a sleeping piece through what it missed, now; nothing for an awake one.
    void Wake(Nap& nap);
    // Wakes every sleeper whose box may reach into the box from lo to hi (world units).
    void WakeWithin(const Vec3& lo, const Vec3& hi);
    // Wakes every sleeper within the wake reach of a body, as each frame begins; after a change of
    // the reach, the stretch it now covers is awake at once.
    void WakeNearBodies();
    [[nodiscard]] int SleeperCount() const { return static_cast<int>(sleepers.size()); }

    // Frame, from the physics world: the frame's game time and where the bodies that forces
    // move stand as it begins. Sleepers near any of them wake.
    void BeginFrame(float gameDeltaSeconds, const std::vector<Vec3>& bodies);
    // Whether the box from lo to hi lies so near a body that no sleeper can reach into it.
    [[nodiscard]] bool Guards(const Vec3& lo, const Vec3& hi) const;

private:
    struct Entry {
        Sleeper* piece;   // leaves before it is gone: see Nap
        Nap* nap;
    };

    [[nodiscard]] bool NearABody(const Vec3& at, float reach) const;
    void Forget(Nap& nap);

    bool enabled = true;
    float wakeReach = kWakeReach;     // world units
    int64_t frame = -1;               // frames begun
    float lastDelta = 0.f;            // the game time of the frame begun last, seconds
    int64_t firstLogged = 0;          // the frame whose game time deltas[0] holds
    std::vector<float> deltas;        // each frame's game time since the oldest sleep began, seconds
    std::vector<Vec3> wakers;         // the bodies that forces move, as the frame began
    std::vector<Entry> sleepers;
};

} // namespace engine
