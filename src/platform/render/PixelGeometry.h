// Integer sizes and rectangles in screen or texture pixels, with the top-left origin and y down
// that SDL, images and the draw list use (unlike Engine::Rect, which is y up).
#pragma once

namespace Engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize a, PixelSize b) = default;
};

struct PixelRect {
    int x = 0;           // left edge
    int y = 0;           // top edge
    int width = 0;
    int height = 0;

    friend bool operator==(PixelRect a, PixelRect b) = default;
};

}  // namespace Engine
