// Reads a clip from its JSON form: a clip file, or a clip written inline in a controller
// (the same members without "format"). See docs/animation.md for the format.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/core/FieldCodec.h"

#include <memory>
#include <string>

namespace Engine::ClipFile {

// The clip described by `clip` (at JSON path `path`), named `name`; throws AssetJsonError.
std::shared_ptr<AnimationClip> Read(const Json& clip, const std::string& path, const std::string& name);

}  // namespace Engine::ClipFile
