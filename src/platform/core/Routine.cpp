/*
 * Manages who owns a coroutine and builds the waits it suspends on. Each wait function only fills
 * in a record; awaiting it stores that record in the routine's promise, for the scheduler to act
 * on.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

#include <exception>

namespace Engine {

// An exception that escapes a routine's body ends the process.
void Routine::promise_type::unhandled_exception() { std::terminate(); }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    RoutineWait& wait = parent.promise().wait;
    wait.kind = RoutineWait::Kind::Child;
    // Ownership moves into the parent's wait; otherwise the awaited Routine's destructor would
    // destroy the child too.
    wait.child = Release();
}

RoutineWaitAwaiter NextFrame() {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::NextFrame;
    wait.frame = Time::FrameCount();
    return {std::move(wait)};
}

RoutineWaitAwaiter WaitSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    // The deadline is fixed at the call, not at the co_await: 2 seconds asked for at 10.0 gives
    // 12.0.
    wait.until = Time::TimeSinceStart() + seconds;
    return {std::move(wait)};
}

RoutineWaitAwaiter WaitRealSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.until = Time::UnscaledTime() + seconds;
    return {std::move(wait)};
}

RoutineWaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = std::move(condition);
    return {std::move(wait)};
}

RoutineWaitAwaiter EndOfFrame() {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(wait)};
}

}  // namespace Engine
