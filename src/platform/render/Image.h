// An RGBA8 picture in memory: rows from the top, four bytes per pixel (r, g, b, a), no padding.
// Read back from a renderer, loaded from a file or built by a tool.
#pragma once

#include "platform/render/PixelGeometry.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct Rgba8 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    friend bool operator==(Rgba8 a, Rgba8 b) = default;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;   // width * height * 4 bytes

    // A transparent black image of the given size in pixels.
    static Image Blank(int width, int height);
    // A single-colour image of the given size in pixels.
    static Image Filled(int width, int height, Rgba8 colour);

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelSize Size() const { return {width, height}; }
    // The pixel at column x, row y (both inside the image; asserted).
    Rgba8 PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 colour);
    // Paints the rectangle of `width` x `height` pixels whose top-left pixel is (x, y); the part
    // outside the image is left out.
    void FillRect(int x, int y, int width, int height, Rgba8 colour);
};

}  // namespace Engine
