// UnhurriedWork: work no frame waits on yet, on a thread that leaves the cores to the window's
// own start, where there are threads.
#pragma once

#include <future>
#include <utility>

#include "engine/compat/Threads.h"

namespace desktop {

// Lowers the calling thread's priority as far as an unprivileged thread may (nothing where the
// system has no such thing); it still runs whenever the rest leave a core idle.
void YieldCores();

// Starts work on a thread of its own at that priority; where there are no threads it runs on
// the first get(), as engine::kBackgroundLaunch does, at the caller's own priority.
template <class Work>
auto StartUnhurried(Work work) {
    return std::async(engine::kBackgroundLaunch, [work = std::move(work)]() mutable {
        if constexpr (engine::kThreadsAvailable) YieldCores();
        return work();
    });
}

} // namespace desktop
