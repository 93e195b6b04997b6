// Runs the routines of components: each entry is a stack of coroutines (a routine and the
// routines it awaits), resumed when what it waits for has come. Entries whose owner was
// disabled, deactivated or destroyed are dropped without resuming.
#pragma once

#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Takes the routine, runs it up to its first wait; returns its id (0 if it already ended).
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    // Resumes every routine waiting for a frame, time or condition / for the end of the frame.
    void RunFrameStep();
    void RunEndOfFrameStep();
    // Routines that are still running (stopped ones are dropped at the next step).
    size_t Count() const;
    // Asks FrameWake for the frame each waiting routine needs: the next one for a routine that
    // waits for a frame (it counts frames or time), the time a timed wait ends. A condition
    // (WaitUntil) and the end of the frame ask for none: they watch what frames change, and are
    // checked again in every frame that runs, which frames do whenever input comes, something
    // moves or a timed wait ends. A condition on the clock must be a timed wait instead.
    void RequestWakes() const;

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        std::vector<Routine::Handle> stack;  // bottom: the started routine
        bool stopped = false;
    };

    // Advances an entry as far as it can; returns false once it has finished.
    bool Advance(Entry& entry, bool endOfFrame);
    static void DestroyStack(Entry& entry);
    void RemoveStopped();

    std::vector<std::unique_ptr<Entry>> _entries;  // stable while routines start others
    RoutineId _lastId = 0;
};

}  // namespace Engine
