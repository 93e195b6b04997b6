/*
 * Drives the coroutines that components start, in two passes: one for frame, time and condition
 * waits, one for the end of the frame. Start and both passes rely on Advance, which resumes the
 * top coroutine of an entry until it meets a wait that is not ready. Stopping only sets a flag;
 * the coroutine frames are destroyed in RemoveStopped when a pass ends, or in the destructor, so
 * the indices a pass walks stay valid.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/FrameWake.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

using Kind = RoutineWait::Kind;

bool IsReady(RoutineWait& wait, bool endOfFrame) {
    switch (wait.kind) {
        case Kind::None: return true;
        case Kind::EndOfFrame: return endOfFrame;
        case Kind::Child: return true;
        default: break;
    }
    // Frame, time and condition waits are answered in the frame pass alone; the end-of-frame pass
    // leaves them waiting.
    if (endOfFrame) return false;
    switch (wait.kind) {
        // A wait that recorded frame 10 is ready from frame 11, so it cannot end within the frame
        // it recorded.
        case Kind::NextFrame: return Time::FrameCount() > wait.frame;
        case Kind::Seconds: return Time::TimeSinceStart() >= wait.until;
        case Kind::RealSeconds: return Time::UnscaledTime() >= wait.until;
        case Kind::Until: return !wait.condition || wait.condition();
        default: return true;
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries) DestroyStack(*entry);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<Entry>();
    // Ids start at 1, which leaves 0 to mean that nothing is running.
    entry->id = ++_lastId;
    entry->owner = &owner;
    entry->stack.push_back(routine.Release());
    Entry& started = *entry;
    _entries.push_back(std::move(entry));
    // Runs at once up to the first wait, as a started routine does.
    if (!Advance(started, false)) started.stopped = true;
    return started.stopped ? 0 : started.id;
}

// Only marks the entry, because a routine may stop itself while Advance is running it, and a
// running coroutine must not be destroyed. An unknown id changes nothing.
void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : _entries) {
        if (entry->id == id) entry->stopped = true;
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& entry : _entries) {
        if (entry->owner == &owner) entry->stopped = true;
    }
}

bool RoutineScheduler::Advance(Entry& entry, bool endOfFrame) {
    // A routine that waits for the end of the frame again right after one ends waits for the
    // next frame's end: one end of frame per frame, so a per-frame loop never spins.
    bool passedEndOfFrame = false;
    while (!entry.stopped && !entry.stack.empty()) {
        Routine::Handle top = entry.stack.back();
        if (top.done()) {
            top.destroy();
            entry.stack.pop_back();
            continue;  // the parent's wait for its child is over: resume it now
        }
        RoutineWait& wait = top.promise().wait;
        if (wait.kind == Kind::Child) {
            entry.stack.push_back(Routine::Handle::from_address(wait.child.address()));
            // The stack now owns the child handle. Clearing the wait keeps DestroyStack from
            // destroying it a second time and lets the parent resume once the child is popped.
            wait = RoutineWait{};
            continue;
        }
        if (!IsReady(wait, endOfFrame)) return true;
        if (wait.kind == Kind::EndOfFrame) {
            if (passedEndOfFrame) return true;
            passedEndOfFrame = true;
        }
        // Cleared before resuming, because the coroutine leaves its next wait in the same place.
        wait = RoutineWait{};
        top.resume();
    }
    return !entry.stopped && !entry.stack.empty();
}

void RoutineScheduler::RunFrameStep() {
    // Entries added by routines during this pass lie beyond count. Start has already run them to
    // their first wait, so they are not advanced twice.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.stopped) continue;
        if (!entry.owner->IsActiveAndEnabled()) {
            entry.stopped = true;
            continue;
        }
        if (!Advance(entry, false)) entry.stopped = true;
    }
    RemoveStopped();
}

void RoutineScheduler::RunEndOfFrameStep() {
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        // Reading stack.back() needs a non-empty stack; finished entries are marked stopped, so
        // the first test rules them out.
        if (entry.stopped || entry.stack.back().promise().wait.kind != Kind::EndOfFrame) continue;
        if (!entry.owner->IsActiveAndEnabled()) {
            entry.stopped = true;
            continue;
        }
        if (!Advance(entry, true)) entry.stopped = true;
    }
    RemoveStopped();
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->stopped; }));
}

void RoutineScheduler::RequestWakes() const {
    for (const auto& entry : _entries) {
        if (entry->stopped || entry->stack.empty()) continue;
        const RoutineWait& wait = entry->stack.back().promise().wait;
        switch (wait.kind) {
            case Kind::Seconds: FrameWake::AfterSeconds(wait.until - Time::TimeSinceStart()); break;
            case Kind::RealSeconds: FrameWake::AfterRealSeconds(wait.until - Time::UnscaledTime()); break;
            case Kind::Until:
            case Kind::EndOfFrame: break;
            default: FrameWake::NextFrame(); break;
        }
    }
}

void RoutineScheduler::DestroyStack(Entry& entry) {
    for (Routine::Handle handle : entry.stack) {
        RoutineWait& wait = handle.promise().wait;
        if (wait.kind == Kind::Child && wait.child) wait.child.destroy();  // awaited but not yet taken
        handle.destroy();
    }
    entry.stack.clear();
}

// The frames go before the entries are erased, since an Entry holds plain handles and does not
// free them itself.
void RoutineScheduler::RemoveStopped() {
    auto stopped = [](const std::unique_ptr<Entry>& entry) { return entry->stopped; };
    for (auto& entry : _entries) {
        if (entry->stopped) DestroyStack(*entry);
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), stopped), _entries.end());
}

}  // namespace Engine
