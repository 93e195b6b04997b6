// Scene-file fields that name animation files: an animator controller or a clip, by resource
// path. A scene names them as strings; whether the file exists and reads well is checked when
// the component loads it, so a bad file leaves the object unanimated instead of failing the scene.
#pragma once

#include "platform/core/FieldCodec.h"

#include <string>

namespace Engine {

struct AnimatorControllerRef {
    std::string path;  // e.g. "animations/Panel.controller.json"; empty: none
    bool Empty() const { return path.empty(); }
    friend bool operator==(const AnimatorControllerRef&, const AnimatorControllerRef&) = default;
};

struct AnimationClipRef {
    std::string path;  // e.g. "animations/GhostNull.clip.json"; empty: none
    bool Empty() const { return path.empty(); }
    friend bool operator==(const AnimationClipRef&, const AnimationClipRef&) = default;
};

// Reads a resource path string (or null for none) into `out`; false with `error` otherwise.
bool ReadAnimationAssetPath(std::string& out, const Json& j, std::string& error);

template <>
struct FieldCodec<AnimatorControllerRef> {
    static bool Read(AnimatorControllerRef& out, const Json& j, LoadContext&, std::string& error) {
        return ReadAnimationAssetPath(out.path, j, error);
    }
    static void Write(const AnimatorControllerRef& v, Json& out);
};

template <>
struct FieldCodec<AnimationClipRef> {
    static bool Read(AnimationClipRef& out, const Json& j, LoadContext&, std::string& error) {
        return ReadAnimationAssetPath(out.path, j, error);
    }
    static void Write(const AnimationClipRef& v, Json& out);
};

}  // namespace Engine
