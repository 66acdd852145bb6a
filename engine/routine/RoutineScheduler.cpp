/*
 * Runs coroutines from their first step to their end. Each awaitable writes a wait kind and a due
 * value into the promise, and ResumeDue compares these with the clock once per frame. Entries that
 * end are only marked dead while a walk is under way; Compact erases them when the outermost walk
 * is over, so indices stay valid even when routines start or stop others.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/FrameTime.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::HandleType h) const {
    auto& p = h.promise();
    p.waitKind = WaitKind::GameTime;
    p.due = p.scheduler->GameNow() + SecondsToTicks(seconds);
}

void WaitRealtime::await_suspend(Routine::HandleType h) const {
    auto& p = h.promise();
    p.waitKind = WaitKind::RealTime;
    p.due = p.scheduler->RealNow() + SecondsToTicks(seconds);
}

void NextFrame::await_suspend(Routine::HandleType h) const {
    auto& p = h.promise();
    p.waitKind = WaitKind::Frames;
    // Awaited in frame 10 this gives 11, so a ResumeDue still to come in frame 10 passes the
    // routine over.
    p.due = p.scheduler->FrameNow() + 1;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries)
        if (!e->dead && e->frame) e->frame.destroy();
}

int64_t RoutineScheduler::GameNow() const { return time.GameTicks(); }
int64_t RoutineScheduler::RealNow() const { return time.RealTicks(); }
int64_t RoutineScheduler::FrameNow() const { return time.FrameCount(); }

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->frame = routine.Release();
    entry->owner = &owner;
    // Must be set before the first resume, because the awaitables reach the clock through it.
    entry->frame.promise().scheduler = this;
    // The entry lives on the heap, so this pointer holds even if the routine starts others and the
    // vector reallocates.
    Entry* e = entry.get();
    entries.push_back(std::move(entry));
    // Like a call: the routine runs at once up to its first wait.
    ++walking;
    Run(*e);
    --walking;
    // Read before Compact, which deletes the entry if the routine has already finished.
    const RoutineId id = e->id;
    if (walking == 0) Compact();
    return id;
}

void RoutineScheduler::Run(Entry& e) {
    e.running = true;
    e.frame.resume();
    e.running = false;
    if (e.frame.done() || e.stopRequested) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.dead) return;
    // Marked before the frame goes: destroying it runs the destructors of the routine's locals,
    // and a stop coming from one of them must not destroy the frame twice.
    e.dead = true;
    e.frame.destroy();
    e.frame = nullptr;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries) {
        if (e->id != id || e->dead) continue;
        // A routine that stops itself is destroyed once it has suspended, not under its own feet.
        if (e->running) e->stopRequested = true;
        else Finish(*e);
    }
    if (walking == 0) Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Every component that leaves comes here, most of them without a routine: only a routine
    // that finished leaves the list to be compacted.
    bool finished = false;
    for (auto& e : entries) {
        if (e->owner != &owner || e->dead) continue;
        if (e->running) {
            // Run finishes this one after it suspends, and the walk that called Run compacts the
            // list, so finished stays false here.
            e->stopRequested = true;
        } else {
            Finish(*e);
            finished = true;
        }
    }
    if (finished && walking == 0) Compact();
}

bool RoutineScheduler::IsDue(const Entry& e) const {
    const auto& p = e.frame.promise();
    switch (p.waitKind) {
        case WaitKind::GameTime: return time.GameTicks() >= p.due;
        case WaitKind::RealTime: return time.RealTicks() >= p.due;
        case WaitKind::Frames: return time.FrameCount() >= p.due;
        case WaitKind::None: return true;
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    ++walking;
    // Routines started while we walk have run already; they wait for the next frame.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        // Taken anew by index, since a resumed routine may start another and move the vector's
        // storage.
        Entry* e = entries[i].get();
        if (e->dead || e->running || !IsDue(*e)) continue;
        Run(*e);
    }
    --walking;
    if (walking == 0) Compact();
}

void RoutineScheduler::Compact() {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](auto& e) { return e->dead; }), entries.end());
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->dead; }));
}

int RoutineScheduler::CountOf(const Component& owner) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](auto& e) { return !e->dead && e->owner == &owner; }));
}

} // namespace engine
