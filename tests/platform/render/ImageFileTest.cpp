// PNG files written and read back, SVG rasterising, and the log lines for files that fail
// (missing, damaged, or written where no folder exists).
#include "RenderTestSupport.h"

#include "platform/render/ImageFile.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using Engine::Image;
using Engine::ImageFile;
using Engine::Rgba8;

TEST(ImageFile, PngRoundTripKeepsEveryPixelAndAlpha) {
    RenderTest::TempFolder folder;
    Image image = Image::Blank(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.SetPixel(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100),
                                  static_cast<uint8_t>(7 * x + y), static_cast<uint8_t>(255 - 40 * x)});
        }
    }
    const std::filesystem::path file = folder.Path() / "pixels.png";
    ASSERT_TRUE(ImageFile::SavePng(image, file));
    const std::optional<Image> loaded = ImageFile::Load(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Size(), image.Size());
    EXPECT_EQ(loaded->pixels, image.pixels);
}

TEST(ImageFile, SvgIsRasterisedToFitTheBoxKeepingItsAspect) {
    RenderTest::TempFolder folder;
    // 20 wide, 10 high: red left half, blue right half.
    const auto file = folder.Write("halves.svg",
                                   "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                                   "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
                                   "<rect x='10' y='0' width='10' height='10' fill='#0000ff'/></svg>");
    const std::optional<Image> image = ImageFile::LoadSvg(file, 80, 80);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Size(), (Engine::PixelSize{80, 40}));
    EXPECT_TRUE(RenderTest::PixelNear(*image, 10, 20, {255, 0, 0, 255}));
    EXPECT_TRUE(RenderTest::PixelNear(*image, 70, 20, {0, 0, 255, 255}));
}

TEST(ImageFile, FailuresLogOneLineNamingTheFile) {
    RenderTest::TempFolder folder;
    const auto damagedPng = folder.Write("damaged.png", "\x89PNG\r\n\x1a\n this is not the rest of a PNG");
    const auto notSvg = folder.Write("damaged.svg", "\x01\x02 no markup here");
    const auto missing = folder.Path() / "missing.png";
    struct Case {
        const char* name;
        std::filesystem::path file;
        bool svg;
    };
    const Case cases[] = {
        {"missing PNG", missing, false},
        {"damaged PNG", damagedPng, false},
        {"missing SVG", folder.Path() / "missing.svg", true},
        {"damaged SVG", notSvg, true},
    };
    for (const Case& c : cases) {
        TestSupport::LogGuard log;
        log.Expect("Could not load image " + c.file.string());
        const std::optional<Image> image = c.svg ? ImageFile::LoadSvg(c.file, 32, 32) : ImageFile::Load(c.file);
        EXPECT_FALSE(image.has_value()) << c.name;
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    }
}

TEST(ImageFile, SavePngIntoAMissingFolderFailsWithALogLine) {
    RenderTest::TempFolder folder;
    const auto file = folder.Path() / "no-such-folder" / "out.png";
    TestSupport::LogGuard log;
    log.Expect("Could not write PNG " + file.string());
    EXPECT_FALSE(ImageFile::SavePng(Image::Filled(2, 2, {1, 2, 3, 255}), file));
}

}  // namespace
