// What a clip does when its time passes its length: stop (Once), start over (Loop), or keep
// showing its last moment while it counts as playing (ClampForever). Default means "the
// clip's own mode" on the legacy player and Once on a clip.
#pragma once

#include "platform/core/FieldCodec.h"

namespace Engine {

enum class WrapMode { Default, Once, Loop, ClampForever };

// Resolves Default to Once.
inline WrapMode Resolved(WrapMode mode) { return mode == WrapMode::Default ? WrapMode::Once : mode; }

template <>
struct EnumNames<WrapMode> {
    static const std::vector<std::pair<WrapMode, const char*>>& Get() {
        static const std::vector<std::pair<WrapMode, const char*>> names = {{WrapMode::Default, "Default"},
                                                                            {WrapMode::Once, "Once"},
                                                                            {WrapMode::Loop, "Loop"},
                                                                            {WrapMode::ClampForever, "ClampForever"}};
        return names;
    }
};

}  // namespace Engine
