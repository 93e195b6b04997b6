// Frame selection: the cycles repeat over the lifetime, and a frame number past the sheet
// (a row index below the last row) wraps around instead of reading outside the texture.
#include "platform/particles/TextureSheetAnimation.h"

#include <cmath>

namespace Engine {
namespace {

int PositiveModulo(int value, int divisor) {
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

}  // namespace

int TextureSheetAnimation::FrameAt(float progress) const {
    if (!enabled || FrameCount() <= 0) return 0;
    float cycle = progress * cycles;
    cycle -= std::floor(cycle);
    const int frame = animation == SheetAnimation::WholeSheet
                          ? static_cast<int>(std::floor(cycle * static_cast<float>(FrameCount())))
                          : static_cast<int>(std::floor(cycle * static_cast<float>(tilesX))) + rowIndex * tilesX;
    // Only a row index outside the sheet (or rounding at the very end) lands outside: the
    // division of the wrap is skipped for the usual case, since this runs per particle per frame.
    return frame >= 0 && frame < FrameCount() ? frame : PositiveModulo(frame, FrameCount());
}

Rect TextureSheetAnimation::FrameRect(int frame) const {
    if (!enabled || FrameCount() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    frame = PositiveModulo(frame, FrameCount());
    const float width = 1.0f / static_cast<float>(tilesX);
    const float height = 1.0f / static_cast<float>(tilesY);
    return {static_cast<float>(frame % tilesX) * width, static_cast<float>(frame / tilesX) * height, width, height};
}

}  // namespace Engine
