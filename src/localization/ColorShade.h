// The three shades of each named colour in the shared colour table (ColorsPreset).
#pragma once

#include "platform/core/FieldCodec.h"

#include <cstdint>

namespace MultiLanguage {

enum class ColorShade : int32_t { Light = 0, Normal = 1, Dark = 2 };

}  // namespace MultiLanguage

template <>
struct Engine::EnumNames<MultiLanguage::ColorShade> {
    // Every member with its name, in value order.
    static const std::vector<std::pair<MultiLanguage::ColorShade, const char*>>& Get();
};
