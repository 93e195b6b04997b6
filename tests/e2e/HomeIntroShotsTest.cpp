// The home intro's key frames at the shapes a player meets (9:16 and 9:21 phones, a 3:4 tablet,
// a landscape window), shot by the program: the mascot waits large in the middle of the game
// area, then rests in its place beside the logo, clear of the middle. The pictures stay in the
// build's tests/e2e/screens/intro/<shape> folders to be looked at.
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include "platform/render/GameArea.h"
#include "platform/render/ImageFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Shape {
    const char* name;
    int width;
    int height;
};

// Pixels of the mascot's white sheet inside a box given by its centre and half size in
// reference canvas units (1080 x 1920, y up from the game area's centre).
long SheetPixels(const Engine::Image& image, const Engine::PixelRect& area, float centreX, float centreY, float half) {
    const float factor = std::min(area.width / 1080.0f, area.height / 1920.0f);
    const int left = static_cast<int>(area.x + area.width * 0.5f + (centreX - half) * factor);
    const int right = static_cast<int>(area.x + area.width * 0.5f + (centreX + half) * factor);
    const int top = static_cast<int>(area.y + area.height * 0.5f - (centreY + half) * factor);
    const int bottom = static_cast<int>(area.y + area.height * 0.5f - (centreY - half) * factor);
    long count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, image.width); ++x) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
            if (p[0] > 225 && p[1] > 225 && p[2] > 225) ++count;
        }
    }
    return count;
}

class HomeIntroShots : public ::testing::TestWithParam<Shape> {
protected:
    void TearDown() override {
        const fs::path kept = fs::path(PATHWELL_E2E_OUTPUT) / "screens" / "intro" / GetParam().name;
        fs::create_directories(kept);
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".png") continue;
            const fs::path part = kept / (entry.path().filename().string() + ".part" + std::to_string(::getpid()));
            fs::copy_file(entry.path(), part, fs::copy_options::overwrite_existing);
            fs::rename(part, kept / entry.path().filename());
        }
    }
    void Run(const char* script) {
        const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
        ASSERT_EQ(TestSupport::RunProgram(PATHWELL_BINARY, {"--headless", "--size", size, "--data-dir", (folder / "data").string(),
                                                            "--script", std::string(PATHWELL_E2E_SCRIPTS) + "/" + script},
                                          folder)
                      .exitCode,
                  0)
            << std::ifstream(folder / "output.txt").rdbuf();
    }
    Engine::Image Shot(const char* file) {
        const auto image = Engine::ImageFile::Load(folder / file);
        EXPECT_TRUE(image.has_value()) << file;
        return image.value_or(Engine::Image{});
    }

    TestSupport::TempFolder temp;
    const fs::path folder = temp.Path();
};

TEST_P(HomeIntroShots, TheMascotWaitsInTheMiddleThenRestsBesideTheLogo) {
    Run("answer_consent.txt");
    Run("home_intro.txt");
    const Engine::PixelRect area = Engine::GameAreaOf({GetParam().width, GetParam().height});
    const float factor = std::min(area.width / 1080.0f, area.height / 1920.0f);
    // The mascot's sheet fills about a third of its 230-unit picture: far more than this.
    const long mascotAtRest = static_cast<long>(6000.0f * factor * factor);

    const Engine::Image waiting = Shot("intro_waiting.png");
    EXPECT_GT(SheetPixels(waiting, area, 0.0f, 0.0f, 260.0f), 2 * mascotAtRest) << "large in the middle";
    EXPECT_LT(SheetPixels(waiting, area, 330.0f, 560.0f, 130.0f), mascotAtRest / 10) << "not yet in its place";

    const Engine::Image rest = Shot("intro_rest.png");
    EXPECT_LT(SheetPixels(rest, area, 0.0f, 0.0f, 260.0f), mascotAtRest / 10) << "the middle is clear again";
    EXPECT_GT(SheetPixels(rest, area, 330.0f, 560.0f, 130.0f), mascotAtRest) << "in its place beside the logo";
    for (const char* file : {"intro_flight.png", "intro_buttons.png"}) {
        const Engine::Image image = Shot(file);
        EXPECT_EQ(image.width, GetParam().width) << file;
        EXPECT_EQ(image.height, GetParam().height) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeIntroShots,
                         ::testing::Values(Shape{"phone_9x16", 1080, 1920}, Shape{"phone_9x21", 1080, 2520},
                                           Shape{"tablet_3x4", 1536, 2048}, Shape{"landscape_16x9", 1920, 1080}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
