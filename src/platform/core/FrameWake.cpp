/*
 * Keeps one deadline, the minimum of the requests since it was last cleared, so a later request
 * never postpones a nearer one.
 */
#include "platform/core/FrameWake.h"

#include "platform/base/ResetHooks.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Engine {

void FrameWake::AfterRealSeconds(double seconds) {
    _next = std::min(_next, Time::UnscaledTime() + std::max(seconds, 0.0));
}

void FrameWake::AfterSeconds(double seconds) {
    if (Time::TimeScale() <= 0.0f) return;
    // At a time scale of 0.5, 2 scaled seconds become 4 real ones.
    AfterRealSeconds(seconds / Time::TimeScale());
}

void FrameWake::Reset() { _next = NEVER; }

namespace {
const bool registered = ResetHooks::Add("frame wake", FrameWake::Reset);
}  // namespace

}  // namespace Engine
