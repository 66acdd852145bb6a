// Threads: whether this build may start threads; the browser build has none, so work the
// desktop hands to a thread runs on the caller there.
#pragma once

#include <future>

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// The launch for work wanted off the calling thread: deferred to its first get() where there are
// no threads, since asking for a thread there throws.
inline constexpr std::launch kBackgroundLaunch = kThreadsAvailable ? std::launch::async : std::launch::deferred;

} // namespace engine
