// The generated clips: reproducible to the byte, levelled between -12 and 0 dBFS without clipping,
// in the formats the game plays, silent at both ends unless they loop, and loops that join.
#include "ClipCatalog.h"
#include "LoopSeam.h"

#include "platform/audio/AudioClip.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>


namespace {

namespace fs = std::filesystem;
using SoundGen::AllClips;
using SoundGen::ClipRecipe;

// Opens in binary mode so that no platform translates line ends and the comparison sees the exact
// bytes. A file that can't be opened gives an empty string, not an error, so the caller has to
// check for that itself.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the largest magnitude over the samples of all channels and sets it against 32768: a peak
// of 16384 reads about -6 dB. The samples are widened to int because the magnitude of -32768 does
// not fit in int16_t. A wholly silent clip gives log10(0), minus infinity, which fails the lower
// bound in the peak test.
double PeakDecibels(const Engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t sample : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return 20.0 * std::log10(peak / 32768.0);
}

// Generates every clip once for the whole suite; the tests read the files back as the game would.
class GeneratedClips : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _first = std::make_unique<TestSupport::TempFolder>();
        _folder = _first->Path();
        ASSERT_TRUE(SoundGen::WriteAllClips(_folder));
    }
    // The holder is static and would otherwise live until the program exits, so it is released
    // here, after the last test of the suite.
    static void TearDownTestSuite() { _first.reset(); }

    static std::shared_ptr<Engine::AudioClip> Load(const ClipRecipe& recipe) {
        return Engine::AudioClip::Load(_folder / recipe.fileName);
    }

    // Static because googletest builds a new fixture object for each test, while the generated
    // folder has to last for the whole suite.
    static inline std::unique_ptr<TestSupport::TempFolder> _first;
    static inline fs::path _folder;
};

TEST_F(GeneratedClips, SecondRunWritesTheSameBytes) {
    const TestSupport::TempFolder secondFolder;
    const fs::path& second = secondFolder.Path();
    ASSERT_TRUE(SoundGen::WriteAllClips(second));
    for (const ClipRecipe& recipe : AllClips()) {
        const std::string first = ReadBytes(_folder / recipe.fileName);
        // Two missing files would both read as empty and compare equal, so emptiness is ruled out
        // first.
        EXPECT_FALSE(first.empty()) << recipe.fileName;
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files' raw bytes on a
        // mismatch.
        EXPECT_TRUE(first == ReadBytes(second / recipe.fileName)) << recipe.fileName;
    }
}

TEST_F(GeneratedClips, PeakBetweenMinus12And0DecibelsWithoutClipping) {
    for (const ClipRecipe& recipe : AllClips()) {
        const auto clip = Load(recipe);
        // The pointer is used just below, so a clip that fails to load ends the test here and the
        // clips after it go unchecked.
        ASSERT_NE(clip, nullptr) << recipe.fileName;
        const double peak = PeakDecibels(*clip);
        // The two bounds leave peaks from about 8231 to 30935 out of 32768; a clip driven to full
        // scale reads about 0 dB and fails the upper one.
        EXPECT_LT(peak, -0.5) << recipe.fileName << " clips or nearly so";
        EXPECT_GT(peak, -12.0) << recipe.fileName << " is too quiet";
    }
}

TEST_F(GeneratedClips, FormatsLengthsAndSizeFitTheGame) {
    uintmax_t totalBytes = 0;
    for (const ClipRecipe& recipe : AllClips()) {
        const auto clip = Load(recipe);
        ASSERT_NE(clip, nullptr) << recipe.fileName;
        // The file name's prefix alone decides which format is expected: stereo of 30 to 40
        // seconds for music, mono under 3 seconds for the rest. A new music clip must keep the
        // prefix or it is judged as an effect.
        const bool music = recipe.fileName.starts_with("music");
        EXPECT_EQ(clip->SampleRate(), 44100) << recipe.fileName;
        EXPECT_EQ(clip->Channels(), music ? 2 : 1) << recipe.fileName;
        if (music) {
            EXPECT_GE(clip->Duration(), 30.0f) << recipe.fileName;
            EXPECT_LE(clip->Duration(), 40.0f) << recipe.fileName;
        } else {
            EXPECT_GT(clip->Duration(), 0.1f) << recipe.fileName;
            EXPECT_LT(clip->Duration(), 3.0f) << recipe.fileName << ": effects are short";
        }
        totalBytes += fs::file_size(_folder / recipe.fileName);
    }
    // The limit covers all the clips together, so one longer clip can use up the room of the
    // others.
    EXPECT_LT(totalBytes, 12u * 1024 * 1024);
}

TEST_F(GeneratedClips, ClipsThatDoNotLoopStartAndEndInSilence) {
    constexpr int NEAR_SILENT = 64;  // -54 dBFS: inaudible as a click
    for (const ClipRecipe& recipe : AllClips()) {
        if (recipe.loops) continue;
        const auto clip = Load(recipe);
        ASSERT_NE(clip, nullptr) << recipe.fileName;
        EXPECT_LE(std::abs(clip->Samples().front()), NEAR_SILENT) << recipe.fileName << " starts with a click";
        EXPECT_LE(std::abs(clip->Samples().back()), NEAR_SILENT) << recipe.fileName << " ends with a click";
    }
}

TEST_F(GeneratedClips, LoopsJoinTheirEndToTheirStartWithoutAJump) {
    for (const ClipRecipe& recipe : AllClips()) {
        if (!recipe.loops) continue;
        const auto clip = Load(recipe);
        ASSERT_NE(clip, nullptr) << recipe.fileName;
        // Each channel is judged by itself, because one side of a stereo loop can join while the
        // other jumps.
        for (int channel = 0; channel < clip->Channels(); ++channel) {
            const SoundGenTest::SeamCheck seam = SoundGenTest::CheckLoopSeam(clip->Samples(), clip->Channels(), channel);
            EXPECT_TRUE(seam.joins) << recipe.fileName << " " << seam.detail;
        }
    }
}

// The seam check itself: a sine of whole periods joins; one cut a quarter period short or long
// jumps; one that fades over the loop comes back at full level with a jump in loudness.
TEST(LoopSeam, TellsAJoinFromACut) {
    struct Case {
        const char* name;
        size_t frames;
        double endLevel;  // amplitude at the end relative to the start
        bool joins;
    };
    // At 44.1 kHz a 440 Hz period is about 100.2 samples, so 25 samples are a quarter of it. Cut
    // 25 short, the clip ends near -19965 and jumps to 0, while the steps inside stay near 1254.
    // The fading case ends close to zero and passes the step test; it fails because the level
    // rises by about 9 dB at the seam against less than 1 dB inside.
    const Case cases[] = {
        {"440 Hz, exactly 440 periods", 44100, 1.0, true},
        {"440 Hz, a quarter period short", 44100 - 25, 1.0, false},
        {"440 Hz, a quarter period long", 44100 + 25, 1.0, false},
        {"440 Hz, whole periods fading to a third", 44100, 0.33, false},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> samples(c.frames);
        for (size_t i = 0; i < c.frames; ++i) {
            // A straight ramp from 1 towards endLevel. The product is already a double when it
            // meets i and c.frames, so no integer division takes place.
            const double level = 1.0 + (c.endLevel - 1.0) * i / c.frames;
            samples[i] = static_cast<int16_t>(
                std::lround(20000.0 * level * std::sin(2.0 * std::numbers::pi * 440.0 * i / 44100.0)));
        }
        const SoundGenTest::SeamCheck seam = SoundGenTest::CheckLoopSeam(samples, 1, 0);
        EXPECT_EQ(seam.joins, c.joins) << c.name << ": " << seam.detail;
    }
}

TEST(SoundGenOutput, UnwritableFolderIsLoggedAndReported) {
    const TestSupport::TempFolder folder;
    // A file stands where the parent folder would have to be, so creating a folder below it fails
    // whatever permissions the test runs with.
    const fs::path blocker = folder.Write("blocker", "a file where the folder should be");
    TestSupport::LogGuard log;
    log.Expect("Could not create folder " + (blocker / "audio").string());
    EXPECT_FALSE(SoundGen::WriteAllClips(blocker / "audio"));
}

}  // namespace
