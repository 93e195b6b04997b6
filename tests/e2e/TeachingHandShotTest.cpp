// The teaching hand as the program draws it on a fresh profile, in the first level of each mode:
// screenshots half a second in and in a later loop show the glove over the board, and the one after a
// tap on the board shows it gone. The pictures stay in the build's tests/e2e/screens/teaching
// folder to be looked at.
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include "platform/render/ImageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The board's rows on a 1080 x 1920 screen, and below them as far as the bottom bar, where the
// glove under a bottom-row tile reaches.
constexpr int BOARD_TOP = 520;
constexpr int BOARD_BOTTOM = 1560;
// A 4x4 board's tile is about 190 pixels wide; even pressed down the glove covers well over an
// eighth of one.
constexpr long GLOVE_PIXELS = 190 * 190 / 8;

// Pixels of the glove's near-white (every channel high, blue not below red): the rails are
// cream and the tiles' faces coloured, only the small bolts come near.
long GlovePixels(const Engine::Image& image) {
    long count = 0;
    for (int y = BOARD_TOP; y < BOARD_BOTTOM; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Engine::Rgba8 p = image.PixelAt(x, y);
            if (p.r >= 0xDC && p.g >= 0xDC && p.b >= 0xE2 && p.b + 6 >= p.r) ++count;
        }
    }
    return count;
}

class TeachingHandShots : public ::testing::TestWithParam<const char*> {};

TEST_P(TeachingHandShots, TheGloveShowsOverTheBoardUntilTheFirstTap) {
    const std::string level = GetParam();
    TestSupport::TempFolder temp;
    const fs::path& folder = temp.Path();
    const std::string script = std::string(PATHWELL_E2E_SCRIPTS) + "/teaching_hand.txt";
    const TestSupport::ProgramResult run = TestSupport::RunProgram(
        PATHWELL_BINARY, {"--headless", "--scene", level, "--script", script, "--data-dir", (folder / "data").string()}, folder);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const fs::path keep = fs::path(PATHWELL_E2E_OUTPUT) / "screens" / "teaching";
    fs::create_directories(keep);
    long glove[3] = {};
    const char* const shots[] = {"hand_start.png", "hand_loop.png", "hand_stopped.png"};
    for (int i = 0; i < 3; ++i) {
        const std::optional<Engine::Image> image = Engine::ImageFile::Load(folder / shots[i]);
        ASSERT_TRUE(image) << shots[i];
        ASSERT_EQ(image->width, 1080);
        ASSERT_EQ(image->height, 1920);
        glove[i] = GlovePixels(*image);
        fs::copy_file(folder / shots[i], keep / (level + "_" + shots[i]), fs::copy_options::overwrite_existing);
    }
    EXPECT_GT(glove[0] - glove[2], GLOVE_PIXELS) << "the glove over the board while the tiles grow in";
    EXPECT_GT(glove[1] - glove[2], GLOVE_PIXELS) << "and in a later loop";
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, TeachingHandShots, ::testing::Values("LP1_level-1", "RP1_level-1"),
                         [](const auto& test) { return std::string(test.param).substr(0, 2); });

}  // namespace
