/*
 * Skips the steps of pieces far from the moving bodies and replays them on waking. BeginFrame
 * advances the frame counter, logs the game time while anything sleeps and wakes pieces near a
 * body; Dozes then starts or extends a nap on the piece's own turn. Wake replays the logged times
 * from since to last.
 */
#include "engine/physics/FarSleep.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

namespace {

float DistanceSquaredToBox(const Vec3& p, const Vec3& lo, const Vec3& hi) {
    const Vec3 d = glm::max(glm::max(lo - p, p - hi), Vec3{0.f});
    return glm::dot(d, d);
}

} // namespace

void FarSleep::SetEnabled(bool on) {
    enabled = on;
    if (!on)
        while (!sleepers.empty()) Wake(*sleepers.back().nap);
}

void FarSleep::SetWakeReach(float units) { wakeReach = std::max(units, 0.f); }

bool FarSleep::Dozes(Sleeper& piece, Nap& nap, const Transform& where) {
    if (!enabled || wakers.empty() || frame < 0) {
        Wake(nap);
        return false;
    }
    if (nap.Asleep()) {
        nap.last = frame;
        return true;
    }
    const Vec3 at = where.Position();
    // Falling asleep takes more than 36 + 4 = 40 units by default, while waking happens at 36, so
    // a piece near the border does not flip back and forth.
    if (NearABody(at, wakeReach + kDrowse)) return false;
    if (sleepers.empty()) {
        deltas.clear();
        // The log restarts at this frame with its own time at index 0, since BeginFrame logs only
        // while something sleeps.
        firstLogged = frame;
        deltas.push_back(lastDelta);
    }
    nap.since = nap.last = frame;
    nap.at = at;
    nap.slot = sleepers.size();
    sleepers.push_back({&piece, &nap});
    return true;
}

void FarSleep::Wake(Nap& nap) {
    if (!nap.Asleep()) return;
    Sleeper& piece = *sleepers[nap.slot].piece;
    const int64_t from = nap.since, to = nap.last;
    // Forgotten before the replay, so a Wake reached from CatchUp finds the nap awake and returns;
    // Forget resets since and last, hence the copies. With firstLogged 8, a nap from 10 to 12
    // replays deltas 2, 3 and 4.
    Forget(nap);
    for (int64_t f = from; f <= to; ++f) piece.CatchUp(deltas[static_cast<size_t>(f - firstLogged)]);
    piece.Woke();
}

void FarSleep::Forget(Nap& nap) {
    const size_t slot = nap.slot;
    sleepers[slot] = sleepers.back();
    sleepers[slot].nap->slot = slot;
    sleepers.pop_back();
    nap.since = nap.last = -1;
}

void FarSleep::WakeWithin(const Vec3& lo, const Vec3& hi) {
    const Vec3 room{kRoam};
    // Waking takes a sleeper out of the list and moves the last one into its place.
    for (size_t i = 0; i < sleepers.size();) {
        Nap& nap = *sleepers[i].nap;
        if (DistanceSquaredToBox(nap.at, lo - room, hi + room) == 0.f) Wake(nap);
        else ++i;
    }
}

void FarSleep::BeginFrame(float gameDeltaSeconds, const std::vector<Vec3>& bodies) {
    ++frame;
    lastDelta = gameDeltaSeconds;
    if (!sleepers.empty()) deltas.push_back(gameDeltaSeconds);
    wakers = bodies;
    if (wakers.empty()) {
        while (!sleepers.empty()) Wake(*sleepers.back().nap);
        return;
    }
    WakeNearBodies();
}

void FarSleep::WakeNearBodies() {
    for (size_t i = 0; i < sleepers.size();) {
        Nap& nap = *sleepers[i].nap;
        if (NearABody(nap.at, wakeReach)) Wake(nap);
        else ++i;
    }
}

bool FarSleep::Guards(const Vec3& lo, const Vec3& hi) const {
    // Every sleeper fell asleep, and stays, farther than the reach from each body; a box within
    // the reach less a sleeper's roam of one body is out of every sleeper's way.
    const float safe = wakeReach - kRoam;
    if (safe <= 0.f) return false;
    return std::any_of(wakers.begin(), wakers.end(), [&](const Vec3& w) {
        // Measures to the box corner farthest from the body, so the whole box must fit within
        // safe, 36 - 16 = 20 units by default.
        const Vec3 farthest = glm::max(glm::abs(lo - w), glm::abs(hi - w));
        return glm::dot(farthest, farthest) <= safe * safe;
    });
}

bool FarSleep::NearABody(const Vec3& at, float reach) const {
    const float r2 = reach * reach;
    return std::any_of(wakers.begin(), wakers.end(), [&](const Vec3& w) {
        const Vec3 d = w - at;
        return glm::dot(d, d) <= r2;
    });
}

} // namespace engine
