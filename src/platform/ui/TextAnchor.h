// Where content sits inside a rectangle: three rows (upper, middle, lower) by three columns
// (left, center, right). Text alignment and the child alignment of layout groups use it; the
// member numbers run row by row, so value % 3 is the column and value / 3 the row.
#pragma once

#include "platform/core/FieldCodec.h"

#include <utility>
#include <vector>

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 for left, 0.5 for center, 1 for right.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 for upper, 0.5 for middle, 1 for lower (measured downwards from the top).
inline float VerticalFractionFromTop(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

template <>
struct EnumNames<TextAnchor> {
    static const std::vector<std::pair<TextAnchor, const char*>>& Get() {
        static const std::vector<std::pair<TextAnchor, const char*>> names = {
            {TextAnchor::UpperLeft, "UpperLeft"},     {TextAnchor::UpperCenter, "UpperCenter"},
            {TextAnchor::UpperRight, "UpperRight"},   {TextAnchor::MiddleLeft, "MiddleLeft"},
            {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
            {TextAnchor::LowerLeft, "LowerLeft"},     {TextAnchor::LowerCenter, "LowerCenter"},
            {TextAnchor::LowerRight, "LowerRight"}};
        return names;
    }
};

}  // namespace Engine
