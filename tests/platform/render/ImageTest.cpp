// Filling rectangles of an in-memory image: exactly the rectangle's pixels change, and the part
// of a rectangle outside the image is left out instead of writing past it.
#include "platform/render/Image.h"

#include <gtest/gtest.h>

namespace {

using Engine::Image;
using Engine::Rgba8;

struct FillCase {
    const char* name;
    int x, y, width, height;
    // The painted pixels: columns [left, right), rows [top, bottom) of the 6x4 image.
    int left, top, right, bottom;
};

TEST(Image, FillRectPaintsTheRectangleClippedToTheImage) {
    const FillCase cases[] = {
        {"inside", 1, 1, 3, 2, 1, 1, 4, 3},
        {"the whole image", 0, 0, 6, 4, 0, 0, 6, 4},
        {"over the top-left corner", -2, -1, 4, 3, 0, 0, 2, 2},
        {"over the bottom-right corner", 4, 2, 5, 5, 4, 2, 6, 4},
        {"wider than the image", -3, 1, 20, 1, 0, 1, 6, 2},
        {"entirely outside", 7, 0, 3, 3, 0, 0, 0, 0},
        {"no width", 2, 2, 0, 2, 0, 0, 0, 0},
    };
    const Rgba8 paint{200, 10, 20, 255};
    const Rgba8 ground{1, 2, 3, 4};
    for (const FillCase& c : cases) {
        Image image = Image::Filled(6, 4, ground);
        image.FillRect(c.x, c.y, c.width, c.height, paint);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                EXPECT_EQ(image.PixelAt(x, y), inside ? paint : ground) << c.name << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
