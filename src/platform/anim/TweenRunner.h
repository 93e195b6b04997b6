// The running tweens of a world, advanced by the animation system once per frame. A tween
// belongs to a component and ends silently (no callback) once that component or its target is
// gone; otherwise it ends exactly on its target and then calls its completion callback once.
#pragma once

#include "platform/anim/Ease.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using TweenId = uint64_t;

struct TweenOptions {
    Ease ease = Ease::Linear;
    bool unscaledTime = false;  // follow real time (keeps running at time scale 0)
};

class TweenRunner {
public:
    // Writes the tween's value for eased progress `eased` (exactly 1 when `finished`); false when
    // its target is gone, which ends the tween without its callback.
    using Apply = std::function<bool(float eased, bool finished)>;

    // Starts a tween of `seconds` (0 or less: it finishes at the next step) owned by `owner`.
    TweenId Start(Component& owner, float seconds, Apply apply, std::function<void()> onComplete, TweenOptions options);
    // Ends a tween where it is, without its callback; unknown or finished ids are ignored.
    void Stop(TweenId id);
    // Ends every tween of `owner`, without callbacks.
    void StopAll(const Component& owner);
    bool IsRunning(TweenId id) const;

    // Moves every tween on by one frame (scaled or real seconds, as each was started).
    void Advance(float scaledSeconds, float unscaledSeconds);

private:
    struct Entry {
        TweenId id;
        Ref<Component> owner;
        float seconds;
        float elapsed = 0.0f;
        Apply apply;
        std::function<void()> onComplete;
        TweenOptions options;
        bool ended = false;
    };
    // One step of one tween; its callbacks may start or stop other tweens.
    void AdvanceOne(const std::shared_ptr<Entry>& entry, float scaledSeconds, float unscaledSeconds);

    std::vector<std::shared_ptr<Entry>> _entries;
    TweenId _lastId = 0;
    int _advancing = 0;
};

}  // namespace Engine
