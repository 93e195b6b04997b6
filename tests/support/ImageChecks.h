// Checks on a screenshot's pixels that several tests make of the pictures the game draws.
#pragma once

#include "platform/render/Image.h"
#include "platform/render/PixelGeometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace TestSupport {

// The brightest channel of any pixel outside `area`; 0 when the area covers the image.
inline int BrightestOutside(const Engine::Image& image, const Engine::PixelRect& area) {
    int brightest = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height) continue;
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
            brightest = std::max({brightest, static_cast<int>(p[0]), static_cast<int>(p[1]), static_cast<int>(p[2])});
        }
    }
    return brightest;
}

}  // namespace TestSupport
