// Routine: a timed routine written as a C++20 coroutine, started on a component and owned by it.
//
//   Routine Blink(Handle<SceneObject> lamp) {          // pass what it needs as parameters;
//       co_await WaitSeconds(0.5f);                    // never write a capturing lambda coroutine
//       if (lamp) lamp->SetActive(false);
//   }
//   StartRoutine(Blink(lamp));
//
// A routine runs at once up to its first wait. Its owner ending (disabled, destroyed, or its
// object deactivated) destroys the routine's frame: it is never resumed after that.
#pragma once

#include <cstdint>
#include <exception>

#include "engine/compat/LibraryFallbacks.h"   // coroutines

namespace engine {

class RoutineScheduler;

enum class WaitKind { None, GameTime, RealTime, Frames };

class [[nodiscard]] Routine {
public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        int64_t due = 0;                        // ticks of game or real time, or a frame number
        RoutineScheduler* scheduler = nullptr;  // set when started

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }   // the game raises nothing
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() { if (handle) handle.destroy(); }

    // The scheduler takes the frame over.
    HandleType Release() { HandleType h = handle; handle = nullptr; return h; }

private:
    explicit Routine(HandleType h) : handle(h) {}
    HandleType handle;
};

// co_await WaitSeconds(s): s seconds of game time (stretched by the time scale, stopped at 0).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const;
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(s): s seconds of real time, whatever the time scale.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const;
    void await_resume() const noexcept {}
};

// Names a started routine so that its owner can stop it; 0 names nothing.
using RoutineId = uint64_t;

} // namespace engine
