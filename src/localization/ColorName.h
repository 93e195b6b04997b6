// The names of the shared colour table (ColorsPreset), with the member names the colour asset
// and scene files write.
#pragma once

#include "platform/core/FieldCodec.h"

#include <cstdint>

namespace MultiLanguage {

enum class ColorName : int32_t {
    Green = 0,
    Blue = 1,
    Aquamarine = 2,
    Violet = 3,
    Pink = 4,
    Red = 5,
    Orange = 6,
    Yellow = 7,
    Brown = 8,
    Gray = 9,
    Lime = 10,
    Sand = 11,
    Ocean = 12,
    Purple = 13,
};

}  // namespace MultiLanguage

template <>
struct Engine::EnumNames<MultiLanguage::ColorName> {
    // Every member with its name, in value order.
    static const std::vector<std::pair<MultiLanguage::ColorName, const char*>>& Get();
};
