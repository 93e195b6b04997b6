// RGBA8 images in memory: construction and per-pixel access. Pixel access asserts the
// coordinates, since a pixel outside the image is a caller's mistake.
#include "platform/render/Image.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace Engine {
namespace {

// Index of the pixel's red byte; green, blue and alpha follow. In an image 10 wide, pixel (3, 2)
// starts at (2 * 10 + 3) * 4 = 92. The casts come before the multiplication so it runs in size_t,
// not int.
size_t PixelOffset(const Image& image, int x, int y) {
    assert(x >= 0 && x < image.width && y >= 0 && y < image.height);
    return (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
}

}  // namespace

Image Image::Blank(int width, int height) {
    assert(width >= 0 && height >= 0);
    // A zero side is allowed and gives an empty pixel buffer.
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0)};
}

Image Image::Filled(int width, int height, Rgba8 colour) {
    Image image = Blank(width, height);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = colour.r;
        image.pixels[i + 1] = colour.g;
        image.pixels[i + 2] = colour.b;
        image.pixels[i + 3] = colour.a;
    }
    return image;
}

Rgba8 Image::PixelAt(int x, int y) const {
    const size_t i = PixelOffset(*this, x, y);
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Image::SetPixel(int x, int y, Rgba8 colour) {
    const size_t i = PixelOffset(*this, x, y);
    pixels[i] = colour.r;
    pixels[i + 1] = colour.g;
    pixels[i + 2] = colour.b;
    pixels[i + 3] = colour.a;
}

void Image::FillRect(int x, int y, int rectWidth, int rectHeight, Rgba8 colour) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // The far edges come from the unclipped x and y, so cutting the near side does not shift the
    // rectangle: x = -2 with rectWidth 5 paints columns 0 to 2. A rectangle wholly outside leaves
    // an empty range, and the loops paint nothing.
    const int right = std::min(x + rectWidth, width);
    const int bottom = std::min(y + rectHeight, height);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) SetPixel(column, row, colour);
    }
}

}  // namespace Engine
