// The SDL renderer backends drawn headless: clearing, coloured and textured triangles, blending,
// clipping, texture updates and reading the pixels back.
#include "RenderTestSupport.h"

#include "platform/render/ImageFile.h"
#include "platform/render/SdlWindowRenderer.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Engine::Color;
using Engine::Image;
using Engine::Rgba8;
using RenderTest::PixelNear;

// Drives the renderers through whole frames and judges them by the pixels read back. A typical
// test makes a small headless surface, draws between BeginFrame and EndFrame, then compares points
// that lie well inside or well outside the drawn shape, so the exact treatment of edges does not
// matter. The window test does the same on an SDL window, once for each renderer kind. Tests share
// only the colour constants and the 2x2 texture; every one makes its own renderer.
constexpr Rgba8 RED{255, 0, 0, 255};
constexpr Rgba8 GREEN{0, 255, 0, 255};
constexpr Rgba8 BLUE{0, 0, 255, 255};
constexpr Rgba8 WHITE{255, 255, 255, 255};
// The clear colour in the form BeginFrame takes. It must stay equal to BACKGROUND8, which the
// pixel checks compare against; changing one alone fails every background check.
const Color BACKGROUND = Color::FromRgba8(20, 40, 60);
constexpr Rgba8 BACKGROUND8{20, 40, 60, 255};

// A 2x2 texture: red, green on the top row; blue, white below.
Image FourColours() {
    Image image = Image::Blank(2, 2);
    image.SetPixel(0, 0, RED);
    image.SetPixel(1, 0, GREEN);
    image.SetPixel(0, 1, BLUE);
    image.SetPixel(1, 1, WHITE);
    return image;
}

TEST(HeadlessRenderer, ClearsTheWholeSurface) {
    auto renderer = RenderTest::MakeHeadless(64, 48);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), (Engine::PixelSize{64, 48}));
    renderer->BeginFrame(BACKGROUND);
    renderer->EndFrame();
    const Image frame = renderer->ReadPixels();
    ASSERT_EQ(frame.Size(), (Engine::PixelSize{64, 48}));
    // Four corners and the centre, with tolerance 0, since a plain clear involves no blending or
    // filtering that could round. The first element has to spell out std::pair: the bare braces
    // after it take their type from it.
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 47}, {63, 47}, {32, 24}}) {
        EXPECT_TRUE(PixelNear(frame, x, y, BACKGROUND8, 0));
    }
}

TEST(HeadlessRenderer, DrawsAnUntexturedTriangleInVertexColour) {
    auto renderer = RenderTest::MakeHeadless(100, 100);
    ASSERT_TRUE(renderer);
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // Upper-left half of the surface.
    const Engine::Vertex triangle[] = {{{0, 0}, red, {}}, {{100, 0}, red, {}}, {{0, 100}, red, {}}};
    const int indices[] = {0, 1, 2};
    renderer->BeginFrame(BACKGROUND);
    // The empty texture id means no texture, so the vertex colours reach the surface unchanged.
    renderer->DrawTriangles({}, triangle, 3, indices, 3);
    renderer->EndFrame();
    const Image frame = renderer->ReadPixels();
    // The slanted edge runs where x + y = 100: (40, 40) adds up to 80 and is inside, (60, 60) adds
    // up to 120 and is outside.
    EXPECT_TRUE(PixelNear(frame, 10, 10, RED));
    EXPECT_TRUE(PixelNear(frame, 40, 40, RED));
    EXPECT_TRUE(PixelNear(frame, 60, 60, BACKGROUND8));
    EXPECT_TRUE(PixelNear(frame, 95, 95, BACKGROUND8));
}

TEST(HeadlessRenderer, DrawsATexturedQuadWithTheTextureTheRightWayUp) {
    auto renderer = RenderTest::MakeHeadless(100, 100);
    ASSERT_TRUE(renderer);
    const Image texels = FourColours();
    const Engine::TextureId texture = renderer->CreateTexture(2, 2, texels.pixels.data());
    ASSERT_FALSE(texture.IsNone());
    EXPECT_EQ(renderer->TextureSize(texture), (Engine::PixelSize{2, 2}));
    renderer->BeginFrame(BACKGROUND);
    renderer->DrawMesh(texture, RenderTest::ScreenQuad(10, 10, 90, 90));
    renderer->EndFrame();
    const Image frame = renderer->ReadPixels();
    // The quad is 80 pixels wide, so column 25 falls at u of about 0.19 and column 75 at about
    // 0.82. Both lie between a texel's centre (0.25 or 0.75) and the quad's edge, where even
    // linear filtering mixes in no neighbouring colour. The four picks together would reveal a
    // flip on either axis.
    EXPECT_TRUE(PixelNear(frame, 25, 25, RED));
    EXPECT_TRUE(PixelNear(frame, 75, 25, GREEN));
    EXPECT_TRUE(PixelNear(frame, 25, 75, BLUE));
    EXPECT_TRUE(PixelNear(frame, 75, 75, WHITE));
    EXPECT_TRUE(PixelNear(frame, 5, 5, BACKGROUND8));
    EXPECT_TRUE(PixelNear(frame, 95, 50, BACKGROUND8));
}

TEST(HeadlessRenderer, TintsAndBlendsByVertexColourAndTextureAlpha) {
    struct Case {
        const char* name;
        Rgba8 texel;
        Color tint;
        Rgba8 expected;   // over a black background
    };
    // Texel and tint multiply channel by channel, then the result covers black according to its
    // alpha: red 255 at alpha 0.5 leaves 127.5, listed as 128. An empty tint must leave the texel
    // as it is, which the last two rows depend on. Alpha reads back as 255 because the background
    // is opaque.
    const Case cases[] = {
        {"white texel tinted green", WHITE, {0.0f, 1.0f, 0.0f, 1.0f}, GREEN},
        {"opaque red, half tint alpha", RED, {1.0f, 1.0f, 1.0f, 0.5f}, {128, 0, 0, 255}},
        {"half transparent texel", {0, 0, 255, 128}, {}, {0, 0, 128, 255}},
        {"fully transparent texel", {255, 255, 255, 0}, {}, {0, 0, 0, 255}},
    };
    auto renderer = RenderTest::MakeHeadless(20, 20);
    ASSERT_TRUE(renderer);
    for (const Case& c : cases) {
        const Image texel = Image::Filled(1, 1, c.texel);
        const Engine::TextureId texture = renderer->CreateTexture(1, 1, texel.pixels.data());
        renderer->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
        renderer->DrawMesh(texture, RenderTest::ScreenQuad(0, 0, 20, 20, c.tint));
        renderer->EndFrame();
        // Tolerance 3 instead of the default 2 leaves room for rounding in both the tint and the
        // blend.
        EXPECT_TRUE(PixelNear(renderer->ReadPixels(), 10, 10, c.expected, 3)) << c.name;
        renderer->DestroyTexture(texture);
    }
}

TEST(HeadlessRenderer, ClipRectangleLimitsDrawingUntilTheNextFrame) {
    auto renderer = RenderTest::MakeHeadless(100, 100);
    ASSERT_TRUE(renderer);
    const Engine::Mesh everything = RenderTest::ScreenQuad(0, 0, 100, 100, {1.0f, 0.0f, 0.0f, 1.0f});

    renderer->BeginFrame(BACKGROUND);
    // The rectangle is x, y, width, height: it covers columns 20 to 59 and rows 30 to 39, so (25,
    // 45) is below it.
    renderer->SetClipRect(Engine::PixelRect{20, 30, 40, 10});
    renderer->DrawMesh({}, everything);
    renderer->EndFrame();
    Image frame = renderer->ReadPixels();
    EXPECT_TRUE(PixelNear(frame, 25, 35, RED)) << "inside the clip";
    EXPECT_TRUE(PixelNear(frame, 10, 35, BACKGROUND8)) << "left of the clip";
    EXPECT_TRUE(PixelNear(frame, 25, 45, BACKGROUND8)) << "below the clip";

    // No BeginFrame comes first, so the surface still holds the frame above. Pixel (50, 50) lay
    // outside the first clip and is still background; it would turn blue if an empty rectangle
    // were taken to mean no clip.
    renderer->SetClipRect(Engine::PixelRect{0, 0, 0, 0});
    renderer->DrawMesh({}, RenderTest::ScreenQuad(0, 0, 100, 100, {0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(PixelNear(renderer->ReadPixels(), 50, 50, BACKGROUND8)) << "an empty clip hides everything";

    renderer->BeginFrame(BACKGROUND);
    renderer->DrawMesh({}, everything);
    renderer->EndFrame();
    frame = renderer->ReadPixels();
    // This pixel lies outside both earlier clips, so red here shows that BeginFrame dropped them.
    EXPECT_TRUE(PixelNear(frame, 10, 80, RED)) << "a new frame starts without a clip";
}

TEST(HeadlessRenderer, UpdateTextureReplacesOnlyTheRegion) {
    auto renderer = RenderTest::MakeHeadless(40, 40);
    ASSERT_TRUE(renderer);
    const Image red = Image::Filled(2, 2, RED);
    const Engine::TextureId texture = renderer->CreateTexture(2, 2, red.pixels.data());
    const Image blue = Image::Filled(1, 2, BLUE);
    // Column 1, row 0, one wide and two high: the right half of the texture. The source holds just
    // those two pixels, not a full 2x2 image.
    renderer->UpdateTexture(texture, {1, 0, 1, 2}, blue.pixels.data());
    renderer->BeginFrame(BACKGROUND);
    renderer->DrawMesh(texture, RenderTest::ScreenQuad(0, 0, 40, 40));
    renderer->EndFrame();
    const Image frame = renderer->ReadPixels();
    // Sampled away from the texel boundary, which linear filtering blends.
    EXPECT_TRUE(PixelNear(frame, 5, 20, RED));
    EXPECT_TRUE(PixelNear(frame, 35, 20, BLUE));
}

TEST(HeadlessRenderer, DestroyedTextureIdsAreNeverHandedOutAgain) {
    auto renderer = RenderTest::MakeHeadless(8, 8);
    ASSERT_TRUE(renderer);
    const Image pixel = Image::Filled(1, 1, WHITE);
    const Engine::TextureId first = renderer->CreateTexture(1, 1, pixel.pixels.data());
    renderer->DestroyTexture(first);
    // A dead id reports 0x0, which is how a test can tell that a texture has really been freed.
    EXPECT_EQ(renderer->TextureSize(first), (Engine::PixelSize{0, 0}));
    // Created straight after the destroy, when a freed slot would be the likeliest to come back
    // under the same id.
    const Engine::TextureId second = renderer->CreateTexture(1, 1, pixel.pixels.data());
    EXPECT_NE(first, second);
    EXPECT_EQ(renderer->TextureSize(second), (Engine::PixelSize{1, 1}));
}

TEST(HeadlessRenderer, SavePngWritesTheFramesOwnPixels) {
    RenderTest::TempFolder folder;
    auto renderer = RenderTest::MakeHeadless(50, 30);
    ASSERT_TRUE(renderer);
    const Image texels = FourColours();
    const Engine::TextureId texture = renderer->CreateTexture(2, 2, texels.pixels.data());
    renderer->BeginFrame(BACKGROUND);
    // The translucent tint mixes texture and background, so the comparison below covers blended
    // values and not just pure channels.
    renderer->DrawMesh(texture, RenderTest::ScreenQuad(5, 5, 45, 25, {1.0f, 1.0f, 1.0f, 0.7f}));
    renderer->EndFrame();
    const std::filesystem::path file = folder.Path() / "frame.png";
    ASSERT_TRUE(renderer->SavePng(file));
    const std::optional<Image> saved = Engine::ImageFile::Load(file);
    ASSERT_TRUE(saved.has_value());
    const Image frame = renderer->ReadPixels();
    EXPECT_EQ(saved->Size(), frame.Size());
    // Compared without tolerance: PNG is lossless, and nothing is drawn between saving and
    // reading.
    EXPECT_EQ(saved->pixels, frame.pixels);
}

TEST(HeadlessRenderer, SizeOutOfRangeIsLoggedAndClamped) {
    struct Case {
        const char* name;
        Engine::PixelSize requested;
        Engine::PixelSize made;
        // Text the log has to contain. The last row stops before the replacement value, so it
        // holds no second copy of MAX_SIDE.
        const char* logged;
    };
    const Case cases[] = {
        {"zero width", {0, 10}, {1, 10}, "Headless screen width 0 is out of range; using 1"},
        {"negative height", {10, -5}, {10, 1}, "Headless screen height -5 is out of range; using 1"},
        {"too wide", {100000, 4}, {Engine::HeadlessRenderer::MAX_SIDE, 4}, "Headless screen width 100000"},
    };
    for (const Case& c : cases) {
        // A new guard for each case, set up before Create because the message is logged during
        // creation; a line from one case can not satisfy the next.
        TestSupport::LogGuard log;
        log.Expect(c.logged);
        const auto renderer = Engine::HeadlessRenderer::Create(c.requested);
        ASSERT_TRUE(renderer) << c.name;
        EXPECT_EQ(renderer->OutputSize(), c.made) << c.name;
    }
}

// Opens a window with the given settings, draws a green square and checks it. The ASSERT inside
// needs a void function and leaves only this helper, so the caller's loop still goes on to the
// next renderer kind.
void ExpectWindowDraws(const Engine::WindowSettings& settings) {
    const auto window = Engine::SdlWindowRenderer::Create(settings);
    ASSERT_TRUE(window);
    // Software drawing is demanded only under the dummy driver. With a real display the GPU may be
    // used, and the remaining checks hold for both.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") {
        EXPECT_TRUE(window->IsSoftware());
    }
    EXPECT_NE(window->NativeWindow(), nullptr);
    EXPECT_EQ(window->WindowSizeInPoints(), (Engine::PixelSize{540, 960}));
    // Drawing happens in pixels while the window is sized in points; the two can differ on a
    // high-density display, so the output is compared with the pixel size.
    EXPECT_EQ(window->OutputSize(), window->WindowSizeInPixels());
    window->BeginFrame(BACKGROUND);
    window->DrawMesh({}, RenderTest::ScreenQuad(100, 100, 200, 200, {0.0f, 1.0f, 0.0f, 1.0f}));
    // Read before EndFrame, unlike in the headless tests: SDL does not promise to keep the back
    // buffer's content once a frame has been presented.
    const Image frame = window->ReadPixels();
    window->EndFrame();
    EXPECT_TRUE(PixelNear(frame, 150, 150, GREEN));
    EXPECT_TRUE(PixelNear(frame, 50, 50, BACKGROUND8));
}

// The tests run with the dummy video driver, which has neither OpenGL windows nor an accelerated
// renderer: a window made for the GPU must fall back to software, and both must draw and read
// back like the headless one.
TEST(SdlWindowRenderer, OpensThePortraitWindowAndDraws) {
    for (const Engine::RendererKind kind : {Engine::RendererKind::Gpu, Engine::RendererKind::Software}) {
        SCOPED_TRACE(kind == Engine::RendererKind::Gpu ? "made for the GPU" : "made for software");
        TestSupport::LogGuard log;
        // Allowed rather than expected, because whether these lines appear depends on the
        // requested kind and on the video driver.
        log.Allow("No OpenGL window");
        log.Allow("No accelerated renderer");
        Engine::WindowSettings settings;
        settings.renderer = kind;
        ExpectWindowDraws(settings);
    }
}

}  // namespace
