/*
 * Converts animation file references between scene JSON and their path strings, without checking
 * that the file exists.
 */
#include "platform/anim/AnimationAssetRefs.h"

#include <nlohmann/json.hpp>

namespace Engine {

bool ReadAnimationAssetPath(std::string& out, const Json& j, std::string& error) {
    // Cleared first, so null and a value of the wrong type both leave an empty path.
    out.clear();
    if (j.is_null()) return true;
    if (!j.is_string()) {
        error = "expected a resource path or null";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

void FieldCodec<AnimatorControllerRef>::Write(const AnimatorControllerRef& v, Json& out) { out = v.path; }

void FieldCodec<AnimationClipRef>::Write(const AnimationClipRef& v, Json& out) { out = v.path; }

}  // namespace Engine
