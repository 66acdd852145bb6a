// RoutineScheduler: keeps every running routine, resumes those whose wait is over, and destroys
// the routines of an owner that ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
class FrameTime;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time) : time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starting and stopping
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    // The frame's routine step: resumes each routine whose wait is over, once.
    void ResumeDue();

    // Queries
    [[nodiscard]] int Count() const;              // routines still waiting
    [[nodiscard]] int CountOf(const Component& owner) const;

    // What the awaitables read
    [[nodiscard]] int64_t GameNow() const;
    [[nodiscard]] int64_t RealNow() const;
    [[nodiscard]] int64_t FrameNow() const;

private:
    struct Entry {
        RoutineId id = 0;
        Routine::HandleType frame;
        const Component* owner = nullptr;   // compared only, never followed: owners stop us on their way out
        bool running = false;
        bool stopRequested = false;
        bool dead = false;
    };

    void Run(Entry& entry);
    void Finish(Entry& entry);
    [[nodiscard]] bool IsDue(const Entry& entry) const;
    void Compact();

    const FrameTime& time;
    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId nextId = 1;
    int walking = 0;   // > 0 while entries are being walked: removal waits for Compact
};

} // namespace engine
