// The daily wheel as the player sees it, end to end: it opens by itself ten seconds after the
// consent question, the program spins it once per seed, and at rest the sector under the pointer
// in the picture is the one the wheel's angle names and the coins paid are that sector's prize.
// The seeds are chosen so that every sector is reached.
// The pictures mid-spin and at rest stay in the build's tests/e2e/screens/wheel folder.
#include "support/ProgramLauncher.h"
#include "support/TempFolder.h"

#include "platform/render/ImageFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int PRIZES[] = {5, 10, 20, 30, 5, 10, 20, 50};
constexpr int STARTING_COINS = 50;

// The face colour the wheel's picture gives each prize, as drawn near the rim.
struct PrizeColour {
    int prize;
    double r, g, b;
};
constexpr PrizeColour PRIZE_COLOURS[] = {
    {5, 0x5B, 0x9B, 0xF0}, {10, 0x4F, 0xD8, 0x98}, {20, 0xA7, 0x7D, 0xE3}, {30, 0xF5, 0x8B, 0xBB}, {50, 0xF0, 0x59, 0x6A},
};

// The prize whose colour is nearest the pixel, by direction in colour space (the picture shades
// the faces towards the rim, which darkens them evenly).
int PrizeOfColour(Engine::Rgba8 pixel) {
    const auto unit = [](double r, double g, double b) {
        const double length = std::sqrt(r * r + g * g + b * b);
        return std::array<double, 3>{r / length, g / length, b / length};
    };
    const auto seen = unit(pixel.r, pixel.g, pixel.b);
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (const PrizeColour& colour : PRIZE_COLOURS) {
        const auto known = unit(colour.r, colour.g, colour.b);
        const double distance = std::pow(seen[0] - known[0], 2) + std::pow(seen[1] - known[1], 2) + std::pow(seen[2] - known[2], 2);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = colour.prize;
        }
    }
    return best;
}

struct SeededSpin {
    int seed;
    int sector;  // where that seed's spin stops
};

class DailyWheelShots : public ::testing::TestWithParam<SeededSpin> {
protected:
    void TearDown() override {
        const fs::path kept = fs::path(PATHWELL_E2E_OUTPUT) / "screens" / "wheel";
        fs::create_directories(kept);
        for (const char* file : {"mid.png", "rest.png"}) {
            if (!fs::exists(folder / file)) continue;
            const std::string name = "sector" + std::to_string(GetParam().sector) + "_" + file;
            const fs::path part = kept / (name + ".part" + std::to_string(::getpid()));
            fs::copy_file(folder / file, part, fs::copy_options::overwrite_existing);
            fs::rename(part, kept / name);
        }
    }
    json Dump() const {
        std::ifstream in(folder / "rest.json");
        return json::parse(in, nullptr, false);
    }
    static std::optional<json> Object(const json& dump, const std::string& pathEnd) {
        for (const json& object : dump["objects"]) {
            if (object["path"].get<std::string>().ends_with(pathEnd)) return object;
        }
        return std::nullopt;
    }

    TestSupport::TempFolder temp;
    const fs::path& folder = temp.Path();
};

// The pointer is straight above the wheel's centre, which is 30 units below the screen's middle
// on the 1080x1920 reference; the faces are sampled 255 units out, 14 degrees either side of the
// pointer, clear of the amount written in the middle of the sector.
constexpr double CENTRE_X = 540.0;
constexpr double CENTRE_Y = 990.0;
constexpr double SAMPLE_RADIUS = 255.0;
constexpr double SAMPLE_DEGREES = 14.0;

TEST_P(DailyWheelShots, AtRestThePrizeUnderThePointerIsTheSectorThatWasPaid) {
    ASSERT_EQ(TestSupport::RunProgram(PATHWELL_BINARY, {"--headless", "--lang", "en", "--seed", std::to_string(GetParam().seed),
                                                        "--data-dir", (folder / "data").string(), "--script",
                                                        std::string(PATHWELL_E2E_SCRIPTS) + "/daily_wheel.txt"},
                                      folder)
                  .exitCode,
              0)
        << std::ifstream(folder / "output.txt").rdbuf();
    const json dump = Dump();
    ASSERT_TRUE(dump.is_object());
    const auto wheel = Object(dump, "WheelPanel/Card/Wheel");
    const auto coins = Object(dump, "WheelPanel/Coins/Amount");
    ASSERT_TRUE(wheel && coins);
    const double angle = (*wheel)["angle"].get<double>();
    const int sector = static_cast<int>(std::lround(std::fmod(angle + 22.5, 360.0) / 45.0)) % 8;
    EXPECT_NEAR(std::fmod(angle + 22.5, 45.0), 0.0, 0.01) << "the wheel rests on a sector's middle";
    EXPECT_EQ(sector, GetParam().sector) << "the game now draws its random numbers differently: pick a seed that "
                                            "reaches this sector again";
    const int prize = PRIZES[sector];
    EXPECT_EQ((*coins)["components"]["Text"]["text"], std::to_string(STARTING_COINS + prize)) << "sector " << sector;

    const auto rest = Engine::ImageFile::Load(folder / "rest.png");
    ASSERT_TRUE(rest.has_value());
    for (const double side : {-1.0, 1.0}) {
        const double radians = (90.0 + side * SAMPLE_DEGREES) * std::numbers::pi / 180.0;
        const int x = static_cast<int>(CENTRE_X + SAMPLE_RADIUS * std::cos(radians));
        const int y = static_cast<int>(CENTRE_Y - SAMPLE_RADIUS * std::sin(radians));
        EXPECT_EQ(PrizeOfColour(rest->PixelAt(x, y)), prize) << "sector " << sector << " at " << x << "," << y;
    }
    ASSERT_TRUE(fs::exists(folder / "mid.png"));
}

// One seed per sector, 0 to 7, with the game's seeded random numbers.
INSTANTIATE_TEST_SUITE_P(EverySector, DailyWheelShots,
                         ::testing::Values(SeededSpin{20, 0}, SeededSpin{4, 1}, SeededSpin{2, 2}, SeededSpin{1, 3},
                                           SeededSpin{8, 4}, SeededSpin{17, 5}, SeededSpin{5, 6}, SeededSpin{14, 7}));

}  // namespace
