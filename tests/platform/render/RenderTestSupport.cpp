// Helpers shared by the render tests: headless renderers, screen quads and pixel comparisons.
#include "RenderTestSupport.h"

#include <cstdlib>

namespace RenderTest {

// Builds the inputs and the checks for tests that draw into an off-screen surface. A test makes a
// renderer, draws quads whose corners are given in surface pixels, reads the frame back and
// compares single pixels. A null renderer is recorded as a failure but still returned, so callers
// need their own ASSERT_TRUE before using it.
std::unique_ptr<Engine::HeadlessRenderer> MakeHeadless(int width, int height) {
    auto renderer = Engine::HeadlessRenderer::Create({width, height});
    EXPECT_NE(renderer, nullptr) << "no headless renderer";
    return renderer;
}

Engine::Mesh ScreenQuad(float left, float top, float right, float bottom, Engine::Color colour) {
    Engine::Mesh mesh;
    mesh.vertices = {{{left, top}, colour, {0.0f, 0.0f}},
                     {{right, top}, colour, {1.0f, 0.0f}},
                     {{right, bottom}, colour, {1.0f, 1.0f}},
                     {{left, bottom}, colour, {0.0f, 1.0f}}};
    // Both triangles share the diagonal from top-left to bottom-right, so four vertices serve six
    // indices.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

::testing::AssertionResult PixelNear(const Engine::Image& image, int x, int y, Engine::Rgba8 expected, int tolerance) {
    // Tested before PixelAt, so a wrong coordinate becomes a readable failure instead of a read
    // outside the image.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is outside the " << image.width
                                             << "x" << image.height << " image";
    }
    const Engine::Rgba8 actual = image.PixelAt(x, y);
    // The bound is inclusive: with tolerance 2, 126 matches 128 and 125 does not.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(actual.r) << ", "
                                         << int(actual.g) << ", " << int(actual.b) << ", " << int(actual.a)
                                         << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ", " << int(expected.a) << ")";
}

}  // namespace RenderTest
