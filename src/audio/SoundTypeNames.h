// The member names of the sound bus's SoundType and MusicType, so scene files can write a
// clip's type by name ("Button", "Wheel", "Default").
#pragma once

#include "audio/SoundManager.h"
#include "platform/core/FieldCodec.h"

#include <utility>
#include <vector>

template <>
struct Engine::EnumNames<UITemplate::SoundType> {
    // Every member with its name, in value order.
    static const std::vector<std::pair<UITemplate::SoundType, const char*>>& Get();
};

template <>
struct Engine::EnumNames<UITemplate::MusicType> {
    // Every member with its name, in value order.
    static const std::vector<std::pair<UITemplate::MusicType, const char*>>& Get();
};
