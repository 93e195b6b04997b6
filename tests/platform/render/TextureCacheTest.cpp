// Texture loading by file and shown size: size buckets, SVG at two sizes, PNG at its own size,
// the magenta stand-in (with a single log line) for files that can not be loaded, and SVG pixels
// taken from the raster cache on disk only while they belong to the file as it is now.
#include "RenderTestSupport.h"

#include "platform/render/ImageFile.h"
#include "platform/render/RasterCache.h"
#include "platform/render/TextureCache.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using Engine::PixelSize;
using Engine::TextureCache;
using Engine::TextureInfo;

// Loads small files written to a temporary folder and checks both the TextureInfo returned and how
// the texture looks when drawn alone. An SVG request is rounded up to a size bucket, then served
// from memory, from the RasterCache if one was given, or by rasterising; a PNG keeps its own size,
// and a failed load yields the shared magenta texture. The cache works on the caller's renderer
// and disk cache, so the tests create those first and they outlive it.
constexpr Engine::Rgba8 MAGENTA{255, 0, 255, 255};

// A square SVG: green upper half, yellow lower half.
const char* const GREEN_OVER_YELLOW =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16' width='16' height='16'>"
    "<rect x='0' y='0' width='16' height='8' fill='#00ff00'/>"
    "<rect x='0' y='8' width='16' height='8' fill='#ffff00'/></svg>";

// Draws `texture` over the whole of a fresh 64x64 frame and returns the frame.
Engine::Image DrawnAlone(Engine::Renderer& renderer, Engine::TextureId texture) {
    // Tests call this several times on one renderer; clearing to opaque black keeps an earlier
    // drawing from showing through.
    renderer.BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
    renderer.DrawMesh(texture, RenderTest::ScreenQuad(0, 0, 64, 64));
    renderer.EndFrame();
    return renderer.ReadPixels();
}

TEST(TextureCache, BucketSidesRoundUpInFewSteps) {
    struct Case {
        int requested;
        int bucket;
    };
    // Steps widen with size: 129 goes to 160, 300 to 320, 1025 to 1280. A side already on a bucket
    // stays there (256), one past it moves up (33 to 64). Zero and negative sides give the
    // smallest bucket, 32, and anything above 2048 is held at 2048, less than was asked for.
    const Case cases[] = {
        {-4, 32},  {0, 32},    {1, 32},     {32, 32},    {33, 64},     {100, 128},  {129, 160},
        {200, 224}, {256, 256}, {300, 320},  {700, 768},  {1000, 1024}, {1025, 1280}, {1500, 1536},
        {2047, 2048}, {2048, 2048}, {5000, 2048},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextureCache::BucketSide(c.requested), c.bucket) << "requested " << c.requested;
    }
}

TEST(TextureCache, SvgIsRasterisedPerSizeBucketAndReused) {
    RenderTest::TempFolder folder;
    const auto file = folder.Write("halves.svg", GREEN_OVER_YELLOW);
    auto renderer = RenderTest::MakeHeadless(64, 64);
    ASSERT_TRUE(renderer);
    TextureCache cache(*renderer);

    // 50x50 and 60x58 both round up to 64x64 and must share one texture; 300x300 rounds up to
    // 320x320 and gets its own.
    const TextureInfo small = cache.Load(file, {50, 50});
    const TextureInfo sameBucket = cache.Load(file, {60, 58});
    const TextureInfo large = cache.Load(file, {300, 300});
    EXPECT_EQ(small.size, (PixelSize{64, 64}));
    EXPECT_EQ(large.size, (PixelSize{320, 320}));
    EXPECT_EQ(sameBucket, small);
    EXPECT_NE(large.id, small.id);
    EXPECT_EQ(renderer->TextureSize(large.id), large.size);

    for (const TextureInfo& info : {small, large}) {
        const Engine::Image frame = DrawnAlone(*renderer, info.id);
        // Either texture is stretched over the same 64x64 frame, so the same two points serve both
        // sizes. The halves meet at row 32, far from rows 10 and 54.
        EXPECT_TRUE(RenderTest::PixelNear(frame, 32, 10, {0, 255, 0, 255})) << info.size.width;
        EXPECT_TRUE(RenderTest::PixelNear(frame, 32, 54, {255, 255, 0, 255})) << info.size.width;
    }
}

TEST(TextureCache, PngLoadsAtItsOwnSizeWhateverTheShownSize) {
    RenderTest::TempFolder folder;
    const auto file = folder.Path() / "blue.png";
    // 3x5 matches no bucket, so getting it back shows that the rounding was not applied.
    ASSERT_TRUE(Engine::ImageFile::SavePng(Engine::Image::Filled(3, 5, {0, 0, 255, 255}), file));
    auto renderer = RenderTest::MakeHeadless(64, 64);
    ASSERT_TRUE(renderer);
    TextureCache cache(*renderer);
    const TextureInfo shownSmall = cache.Load(file, {10, 10});
    const TextureInfo shownLarge = cache.Load(file, {900, 900});
    EXPECT_EQ(shownSmall.size, (PixelSize{3, 5}));
    EXPECT_EQ(shownLarge, shownSmall);
    EXPECT_TRUE(RenderTest::PixelNear(DrawnAlone(*renderer, shownSmall.id), 32, 32, {0, 0, 255, 255}));
}

TEST(TextureCache, BrokenFilesGiveMagentaAndLogOnce) {
    RenderTest::TempFolder folder;
    const auto damaged = folder.Write("damaged.png", "not a picture");
    const auto missing = folder.Path() / "missing.svg";
    auto renderer = RenderTest::MakeHeadless(64, 64);
    ASSERT_TRUE(renderer);
    TextureCache cache(*renderer);
    for (const auto& file : {damaged, missing}) {
        // Made inside the loop so that the line count below belongs to one file alone.
        TestSupport::LogGuard log;
        log.Expect(file.string());
        const TextureInfo first = cache.Load(file, {40, 40});
        const TextureInfo again = cache.Load(file, {40, 40});
        // 400x400 falls into another bucket than 40x40. Still only one line may be logged, so a
        // failure has to be remembered for the file, not for the file at one size.
        const TextureInfo otherSize = cache.Load(file, {400, 400});
        EXPECT_EQ(first, cache.Missing()) << file;
        EXPECT_EQ(again, first) << file;
        EXPECT_EQ(otherSize, first) << file;
        EXPECT_EQ(log.Lines().size(), 1u) << file;
        EXPECT_TRUE(RenderTest::PixelNear(DrawnAlone(*renderer, first.id), 32, 32, MAGENTA)) << file;
    }
}

TEST(TextureCache, ClearFreesLoadedTexturesButKeepsTheSolidOnes) {
    RenderTest::TempFolder folder;
    const auto file = folder.Write("halves.svg", GREEN_OVER_YELLOW);
    auto renderer = RenderTest::MakeHeadless(64, 64);
    ASSERT_TRUE(renderer);
    TextureCache cache(*renderer);
    const TextureInfo white = cache.White();
    const TextureInfo before = cache.Load(file, {64, 64});
    cache.Clear();
    // Relies on the renderer reporting 0x0 for a destroyed id.
    EXPECT_EQ(renderer->TextureSize(before.id), (PixelSize{0, 0}));
    const TextureInfo after = cache.Load(file, {64, 64});
    // The renderer does not reuse ids, so an equal id here would mean the cache had handed out its
    // freed texture.
    EXPECT_NE(after.id, before.id);
    EXPECT_EQ(cache.White(), white);
    // An equal id alone would not show that the white texture survived; drawing it does.
    EXPECT_TRUE(RenderTest::PixelNear(DrawnAlone(*renderer, white.id), 32, 32, {255, 255, 255, 255}));
}

// A later run draws the SVG from the disk cache: an entry planted for the file's bytes shows (so
// nothing was rasterised); once the file changes, its own pixels show and the stale entry is gone.
TEST(TextureCache, SvgPixelsComeFromTheDiskCacheWhileTheFileIsUnchanged) {
    RenderTest::TempFolder folder;
    const auto file = folder.Write("halves.svg", GREEN_OVER_YELLOW);
    auto renderer = RenderTest::MakeHeadless(64, 64);
    ASSERT_TRUE(renderer);
    Engine::RasterCache disk(folder.Path() / "cache");
    // The key needs the bucket size, 64x64, not the 60x60 requested below, or the planted entry
    // would not be found. Blue occurs nowhere in the SVG, so seeing it shows where the pixels came
    // from.
    const Engine::RasterKey planted = Engine::RasterKey::Of(file, GREEN_OVER_YELLOW, {64, 64});
    disk.Store(planted, Engine::Image::Filled(64, 64, {0, 0, 255, 255}));
    {
        // Lives only in this block. The second cache starts with no textures in memory and has to
        // turn to the disk again.
        TextureCache cache(*renderer, &disk);
        const TextureInfo fromDisk = cache.Load(file, {60, 60});
        EXPECT_EQ(fromDisk.size, (PixelSize{64, 64}));
        EXPECT_TRUE(RenderTest::PixelNear(DrawnAlone(*renderer, fromDisk.id), 32, 10, {0, 0, 255, 255}));
    }
    // Both colour codes are seven characters long, so the file keeps its length and its size alone
    // can not reveal the change.
    const std::string redrawn = std::string(GREEN_OVER_YELLOW).replace(std::string(GREEN_OVER_YELLOW).find("#00ff00"), 7, "#ff0000");
    folder.Write("halves.svg", redrawn);
    TextureCache cache(*renderer, &disk);
    const Engine::Image frame = DrawnAlone(*renderer, cache.Load(file, {60, 60}).id);
    EXPECT_TRUE(RenderTest::PixelNear(frame, 32, 10, {255, 0, 0, 255}));
    EXPECT_TRUE(RenderTest::PixelNear(frame, 32, 54, {255, 255, 0, 255}));
    EXPECT_FALSE(std::filesystem::exists(disk.EntryFile(planted)));
    // Built from the new text, this key finds an entry only if the load above stored its own
    // rasterised pixels.
    const std::optional<Engine::Image> stored = disk.Find(Engine::RasterKey::Of(file, redrawn, {64, 64}));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PixelAt(32, 10), (Engine::Rgba8{255, 0, 0, 255}));
}

// A damaged entry costs one log line and a rasterisation, and is written again whole.
TEST(TextureCache, ADamagedDiskEntryIsRasterisedAnewAndRewritten) {
    RenderTest::TempFolder folder;
    const auto file = folder.Write("halves.svg", GREEN_OVER_YELLOW);
    auto renderer = RenderTest::MakeHeadless(64, 64);
    ASSERT_TRUE(renderer);
    Engine::RasterCache disk(folder.Path() / "cache");
    const Engine::RasterKey key = Engine::RasterKey::Of(file, GREEN_OVER_YELLOW, {64, 64});
    disk.Store(key, Engine::Image::Filled(64, 64, {0, 0, 255, 255}));
    // Only the length changes; the entry keeps its name and is still found, so the damage has to
    // be noticed while reading it.
    std::filesystem::resize_file(disk.EntryFile(key), 1000);

    TestSupport::LogGuard log;
    log.Expect("is damaged");
    TextureCache cache(*renderer, &disk);
    const Engine::Image frame = DrawnAlone(*renderer, cache.Load(file, {64, 64}).id);
    // The planted picture was blue, so green can only come from rasterising the SVG.
    EXPECT_TRUE(RenderTest::PixelNear(frame, 32, 10, {0, 255, 0, 255}));
    // Counted before Find below, so it covers the load alone.
    EXPECT_EQ(log.Lines().size(), 1u);
    const std::optional<Engine::Image> rewritten = disk.Find(key);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->PixelAt(32, 10), (Engine::Rgba8{0, 255, 0, 255}));
}

}  // namespace
