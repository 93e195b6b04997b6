/*
 * Edits a clip's curves and events and works out its length. Each edit raises the version, even
 * one that changes nothing, such as removing a curve that was not there.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace Engine {

void AnimationClip::SetCurve(const std::string& path, const std::string& type, const std::string& property,
                             AnimationCurve curve) {
    ++_version;
    const auto same = [&](const CurveBinding& b) { return b.path == path && b.type == type && b.property == property; };
    const auto it = std::find_if(_curves.begin(), _curves.end(), same);
    if (curve.Empty()) {
        if (it != _curves.end()) _curves.erase(it);
        return;
    }
    if (it != _curves.end()) {
        it->curve = std::move(curve);
        return;
    }
    _curves.push_back({path, type, property, std::move(curve)});
}

void AnimationClip::ClearCurves() {
    ++_version;
    _curves.clear();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    ++_version;
    // upper_bound finds the first event later than the new one: with events at 0.5 and 1.0,
    // another at 0.5 goes between them, after its equal.
    const auto after = std::upper_bound(_events.begin(), _events.end(), event.time,
                                        [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(after, std::move(event));
}

float AnimationClip::Length() const {
    // A set length wins even when keys or events lie beyond it; a negative one counts as 0.
    if (_length) return std::max(0.0f, *_length);
    float length = 0.0f;
    for (const CurveBinding& binding : _curves) length = std::max(length, binding.curve.EndTime());
    for (const AnimationEvent& event : _events) length = std::max(length, event.time);
    return length;
}

}  // namespace Engine
