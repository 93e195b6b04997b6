// A clip: keyframe curves bound by name to properties of an object or of objects below it,
// a length, a wrap mode, and events that call named methods at given times. Loaded from clip
// files (see docs/animation.md) or built in code at run time; edits bump Version() so players
// bind the new curves.
#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/WrapMode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// Which value a curve drives: the object at `path` below the animated one ("" for itself,
// "Body/Eye" for a grandchild), a component or object type name, and a property of it.
struct CurveBinding {
    std::string path;
    std::string type;      // "Transform", "RectTransform", "GameObject", "CanvasGroup", ...
    std::string property;  // "localScale.x", "anchoredPosition.y", "active", "alpha", ...
    AnimationCurve curve;
};

// The optional argument an event passes to its method.
using EventArgument = std::variant<std::monostate, int, float, std::string>;

struct AnimationEvent {
    float time = 0.0f;         // seconds into the clip
    std::string functionName;  // a method registered by name on a component of the animated object
    EventArgument argument;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

    std::string name;  // the asset path for clips from files; shown in log lines
    WrapMode wrapMode = WrapMode::Default;

    // Sets the curve that drives (path, type, property), replacing an earlier one; a curve
    // without keys removes the binding.
    void SetCurve(const std::string& path, const std::string& type, const std::string& property, AnimationCurve curve);
    void ClearCurves();
    // Adds an event; events are kept in time order (equal times keep the order they were added).
    void AddEvent(AnimationEvent event);

    const std::vector<CurveBinding>& Curves() const { return _curves; }
    const std::vector<AnimationEvent>& Events() const { return _events; }

    // Seconds: the length set with SetLength, otherwise the latest key or event time.
    float Length() const;
    void SetLength(float seconds) {
        _length = seconds;
        ++_version;
    }

    // Changes with every edit of curves, events or length.
    uint64_t Version() const { return _version; }

private:
    std::vector<CurveBinding> _curves;
    std::vector<AnimationEvent> _events;
    std::optional<float> _length;
    uint64_t _version = 1;
};

}  // namespace Engine
