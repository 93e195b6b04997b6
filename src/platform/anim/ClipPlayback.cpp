/*
 * Moves a clip's playing time forward, samples the clip at that time and gathers the events the
 * step went past. Start resets the time and both flags; each Advance then picks the looping path
 * or the one-shot path. An event is tested against the interval from the old time to the new one,
 * so neighbouring steps share a boundary without firing twice.
 */
#include "platform/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The start is left out because the step before already fired it; only the first step after Start
// includes it, for events at 0.
bool Passed(double eventTime, double from, double to, bool includeFrom) {
    return (eventTime > from || (includeFrom && eventTime >= from)) && eventTime <= to;
}

}  // namespace

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, WrapMode mode) {
    _clip = std::move(clip);
    _mode = Resolved(mode);
    _time = 0.0;
    _fresh = true;
    _ended = false;
}

bool ClipPlayback::Advance(double seconds, GameObject& root, ClipBinder& binder, std::vector<AnimationEvent>& due) {
    const double from = _time;
    const bool includeFrom = _fresh;
    _fresh = false;
    _time += std::max(0.0, seconds);
    // Time has already moved on above, so NormalizedTime keeps rising past 1 after the end.
    if (_ended && _mode == WrapMode::Once) return false;

    const double length = Length();
    // A loop of length 0 takes the one-shot path below, which avoids dividing by zero.
    if (_mode == WrapMode::Loop && length > 0.0) {
        if (_clip) {
            CollectLoopEvents(from, _time, includeFrom, due);
            binder.Get(_clip, root).Sample(static_cast<float>(std::fmod(_time, length)));
        }
        return false;
    }
    const double end = std::min(_time, length);
    if (_clip) {
        if (!_ended) CollectEvents(from, end, includeFrom, due);
        binder.Get(_clip, root).Sample(static_cast<float>(end));
    }
    if (_ended || _time < length) return false;
    _ended = true;
    return true;
}

float ClipPlayback::NormalizedTime() const {
    const double length = Length();
    return static_cast<float>(length > 0.0 ? _time / length : 1.0 + _time);
}

void ClipPlayback::CollectEvents(double from, double to, bool includeFrom, std::vector<AnimationEvent>& due) const {
    for (const AnimationEvent& event : _clip->Events()) {
        if (Passed(event.time, from, to, includeFrom)) due.push_back(event);
    }
}

void ClipPlayback::CollectLoopEvents(double from, double to, bool includeFrom, std::vector<AnimationEvent>& due) const {
    const double length = Length();
    const auto lastPass = static_cast<int64_t>(std::floor(to / length));
    // With length 2, a step from 3.5 to 4.5 covers passes 1 and 2: an event at 1.8 fires at 3.8,
    // one at 0.2 at 4.2.
    const auto firstPass = std::max(static_cast<int64_t>(std::floor(from / length)), lastPass - MAX_EVENT_PASSES + 1);
    for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
        const double start = static_cast<double>(pass) * length;
        for (const AnimationEvent& event : _clip->Events()) {
            if (Passed(start + std::min<double>(event.time, length), from, to, includeFrom)) due.push_back(event);
        }
    }
}

}  // namespace Engine
