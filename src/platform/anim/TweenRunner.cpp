/*
 * Holds the running tweens in a list and steps them by elapsed time until they finish, are stopped
 * or lose their owner or target. Stopping only marks an entry as ended; Advance removes marked
 * entries after its loop. That lets callbacks start and stop tweens while the list is being
 * walked.
 */
#include "platform/anim/TweenRunner.h"

#include <algorithm>
#include <utility>

namespace Engine {

TweenId TweenRunner::Start(Component& owner, float seconds, Apply apply, std::function<void()> onComplete,
                           TweenOptions options) {
    auto entry = std::make_shared<Entry>();
    // Counts up before use, so the first id is 1.
    entry->id = ++_lastId;
    entry->owner = Ref<Component>(&owner);
    entry->seconds = seconds;
    entry->apply = std::move(apply);
    entry->onComplete = std::move(onComplete);
    entry->options = options;
    _entries.push_back(std::move(entry));
    return _lastId;
}

void TweenRunner::Stop(TweenId id) {
    for (const auto& entry : _entries) {
        if (entry->id == id) entry->ended = true;
    }
}

void TweenRunner::StopAll(const Component& owner) {
    for (const auto& entry : _entries) {
        if (entry->owner.Get() == &owner) entry->ended = true;
    }
}

bool TweenRunner::IsRunning(TweenId id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& entry) { return entry->id == id && !entry->ended; });
}

void TweenRunner::Advance(float scaledSeconds, float unscaledSeconds) {
    ++_advancing;
    // Tweens started by a callback first move in the next frame.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Entry> entry = _entries[i];  // a callback may grow the list
        if (!entry->ended) AdvanceOne(entry, scaledSeconds, unscaledSeconds);
    }
    // If a callback calls Advance again, only the outermost call erases; otherwise the outer
    // loop's indices would run past the shortened list.
    if (--_advancing == 0) {
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->ended; }),
                       _entries.end());
    }
}

void TweenRunner::AdvanceOne(const std::shared_ptr<Entry>& entry, float scaledSeconds, float unscaledSeconds) {
    if (!entry->owner.Get()) {
        entry->ended = true;
        return;
    }
    entry->elapsed += entry->options.unscaledTime ? unscaledSeconds : scaledSeconds;
    // The test for 0 or less also guards the division below. A tween of 0.5 seconds stepped by 0.2
    // finishes on the third step with eased 1, not at 0.6 / 0.5.
    const bool finished = entry->seconds <= 0.0f || entry->elapsed >= entry->seconds;
    const float eased = finished ? 1.0f : ApplyEase(entry->options.ease, entry->elapsed / entry->seconds);
    if (!entry->apply(eased, finished)) {
        entry->ended = true;
        return;
    }
    if (!finished || entry->ended) return;  // the apply itself may have stopped it
    // Marked before the callback runs, so IsRunning already answers false inside it. The exchange
    // empties the stored callback first, which releases its captures once the call is over.
    entry->ended = true;
    if (entry->onComplete) std::exchange(entry->onComplete, {})();
}

}  // namespace Engine
