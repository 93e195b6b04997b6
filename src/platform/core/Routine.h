// Routines: work that spans frames, written as C++20 coroutines returning `Routine`.
// Inside one, `co_await NextFrame()`, `WaitSeconds(s)` (scaled time), `WaitRealSeconds(s)`,
// `WaitUntil(condition)`, `EndOfFrame()`, or another Routine (runs it to its end first).
// A routine is started by Component::StartCoroutine, which hands it to the world's scheduler.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coroutines {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace Engine::Coroutines
#else
// The web toolchain's libc++ still keeps the coroutine library under std::experimental.
#include <experimental/coroutine>
namespace Engine::Coroutines {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace Engine::Coroutines
#endif

#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

using RoutineId = uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, EndOfFrame, Child };
    Kind kind = Kind::None;
    double until = 0.0;            // Seconds / RealSeconds: the clock value to reach
    int64_t frame = 0;             // NextFrame: the frame in which it suspended
    std::function<bool()> condition;
    Coroutines::coroutine_handle<> child;  // Child: the nested routine, owned by the scheduler once taken
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        Coroutines::suspend_always initial_suspend() noexcept { return {}; }
        Coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = Coroutines::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Gives up ownership of the coroutine (to the scheduler).
    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine inside another runs it as a child until it finishes.
    bool await_ready() const noexcept { return !_handle; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

// The awaitable behind every wait: stores what to wait for in the routine's promise.
struct RoutineWaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
RoutineWaitAwaiter NextFrame();
// Resumes once `seconds` of scaled time have passed (a time scale of 0 holds it).
RoutineWaitAwaiter WaitSeconds(double seconds);
// Resumes once `seconds` of real (unscaled) time have passed.
RoutineWaitAwaiter WaitRealSeconds(double seconds);
// Resumes in the first routine step in which `condition` returns true.
RoutineWaitAwaiter WaitUntil(std::function<bool()> condition);
// Resumes after the frame has been drawn; waiting again from there resumes at the next frame's end.
RoutineWaitAwaiter EndOfFrame();

}  // namespace Engine
