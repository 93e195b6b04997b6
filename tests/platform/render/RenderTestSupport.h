// Helpers for the render tests: the shared temporary folder, a headless renderer that
// must exist, quads in screen pixels, and pixel comparisons with a small tolerance.
#pragma once

#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/Mesh.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace RenderTest {

using TestSupport::TempFolder;

// A headless renderer of `width` x `height` pixels; fails the test when none can be made.
std::unique_ptr<Engine::HeadlessRenderer> MakeHeadless(int width, int height);

// An axis-aligned quad in screen pixels with uv 0..1 over it, in one colour.
Engine::Mesh ScreenQuad(float left, float top, float right, float bottom, Engine::Color colour = {});

// Checks every channel of the pixel at (x, y) within `tolerance`.
::testing::AssertionResult PixelNear(const Engine::Image& image, int x, int y, Engine::Rgba8 expected,
                                     int tolerance = 2);

}  // namespace RenderTest
