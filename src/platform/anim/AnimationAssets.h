// Loads clip and controller files by resource path ("animations/Panel.controller.json") and
// keeps them for the process, so every Animator of a kind shares one controller. A path that
// is refused, a missing file or a file with a problem gives null and exactly one log line that
// names the file (and, with `context`, who asked for it).
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AnimationAssets {
public:
    // The clip in the file at `path`, named by its path; null (logged) when it cannot be read.
    static std::shared_ptr<const AnimationClip> LoadClip(std::string_view path, std::string_view context = {});
    // The controller in the file at `path`; null (logged) when it cannot be read.
    static std::shared_ptr<const AnimatorController> LoadController(std::string_view path,
                                                                    std::string_view context = {});
    // Forgets every loaded file (tests that write content files).
    static void ClearCache();
};

}  // namespace Engine
