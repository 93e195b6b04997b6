// PNG files written and read back, SVG rasterising, and the log lines for files that fail
// (missing, damaged, or written where no folder exists or no space is left).
#include "RenderTestSupport.h"

#include "platform/render/ImageFile.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using Engine::Image;
using Engine::ImageFile;
using Engine::Rgba8;

// A picture of noise, whose PNG is about as large as its pixels.
Image Noise(int side) {
    Image image = Image::Blank(side, side);
    uint32_t state = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            state = state * 1664525u + 1013904223u;
            image.SetPixel(x, y, {static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(state >> 16),
                                  static_cast<uint8_t>(state >> 8), 255});
        }
    }
    return image;
}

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

// A PNG of a quarter megabyte is encoded in many pieces before it is written in one.
TEST(ImageFile, ALargePngRoundTripKeepsEveryPixel) {
    RenderTest::TempFolder folder;
    const Image image = Noise(256);
    const std::filesystem::path file = folder.Path() / "noise.png";
    ASSERT_TRUE(ImageFile::SavePng(image, file));
    EXPECT_GT(std::filesystem::file_size(file), 200'000u);
    const std::optional<Image> loaded = ImageFile::Load(file);
    ASSERT_TRUE(loaded.has_value());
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

// Every failed write is reported, the full disk too: there the open succeeds and only the
// writes fail (a large file) or only the close (a small one, all of it still buffered).
TEST(ImageFile, APngThatCannotBeWrittenFailsWithALogLineSayingWhy) {
    RenderTest::TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "taken");
    struct Case {
        const char* name;
        std::filesystem::path file;
        int side;
        const char* reason;
    };
    const Case cases[] = {
        {"a missing folder", folder.Path() / "no-such-folder" / "out.png", 2, "No such file or directory"},
        {"a folder in the file's place", folder.Path() / "taken", 2, "Is a directory"},
        {"a full disk, a small file", "/dev/full", 2, "No space left on device"},
        {"a full disk, a large file", "/dev/full", 256, "No space left on device"},
    };
    for (const Case& c : cases) {
        TestSupport::LogGuard log;
        log.Expect("Could not write PNG " + c.file.string() + ": " + c.reason);
        EXPECT_FALSE(ImageFile::SavePng(Noise(c.side), c.file)) << c.name;
    }
}

}  // namespace
