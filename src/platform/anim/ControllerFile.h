// Reads an animator controller from its JSON form (a controller file, see docs/animation.md).
// A state's clip is an asset path (loaded through AnimationAssets) or a clip written inline.
#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/core/FieldCodec.h"

#include <memory>
#include <string>

namespace Engine::ControllerFile {

// The controller in `document`, named `name` (its asset path); throws AssetJsonError. A state
// whose clip file cannot be loaded keeps no clip (that load writes its own log line).
std::shared_ptr<AnimatorController> Read(const Json& document, const std::string& name);

}  // namespace Engine::ControllerFile
