// Loading WAV files into clips: formats other than 16-bit are converted, and missing or damaged
// files give a log line naming the file and no clip.
#include "platform/audio/AudioClip.h"

#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void PutLe(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A PCM WAV file's bytes: header for `channels`, `rate`, `bits` and the raw sample bytes.
std::string WavBytes(int channels, int rate, int bits, const std::string& data) {
    std::string bytes = "RIFF";
    PutLe(bytes, static_cast<uint32_t>(36 + data.size()), 4);
    bytes += "WAVEfmt ";
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);
    PutLe(bytes, static_cast<uint32_t>(channels), 2);
    PutLe(bytes, static_cast<uint32_t>(rate), 4);
    PutLe(bytes, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    PutLe(bytes, static_cast<uint32_t>(channels * bits / 8), 2);
    PutLe(bytes, static_cast<uint32_t>(bits), 2);
    bytes += "data";
    PutLe(bytes, static_cast<uint32_t>(data.size()), 4);
    return bytes + data;
}

class AudioClipFiles : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes) { return _folder.Write(name, bytes); }

    TestSupport::TempFolder _folder;
};

TEST_F(AudioClipFiles, LoadsPcmAndConvertsItTo16Bit) {
    struct Case {
        const char* name;
        int channels;
        int rate;
        int bits;
        std::string data;
        std::vector<int16_t> samples;
        int tolerance;  // 8-bit data is scaled up; how exactly is the decoder's choice within one step
    };
    const Case cases[] = {
        {"stereo16", 2, 44100, 16, std::string("\x01\x00\xff\xff\x00\x80\xff\x7f", 8), {1, -1, -32768, 32767}, 0},
        {"mono8", 1, 22050, 8, std::string("\x80\xff\x00", 3), {0, 32512, -32768}, 256},
    };
    for (const Case& c : cases) {
        TestSupport::LogGuard log;
        const auto clip = Engine::AudioClip::Load(Write(std::string(c.name) + ".wav", WavBytes(c.channels, c.rate, c.bits, c.data)));
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->Channels(), c.channels) << c.name;
        EXPECT_EQ(clip->SampleRate(), c.rate) << c.name;
        ASSERT_EQ(clip->Samples().size(), c.samples.size()) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_NEAR(clip->Samples()[i], c.samples[i], c.tolerance) << c.name << " sample " << i;
        }
        EXPECT_FLOAT_EQ(clip->Duration(), static_cast<float>(c.samples.size() / c.channels) / c.rate) << c.name;
    }
}

TEST_F(AudioClipFiles, MissingOrDamagedFileLogsItsNameAndGivesNoClip) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: the file does not exist
    };
    const Case cases[] = {
        {"missing.wav", std::nullopt},
        {"empty.wav", ""},
        {"text.wav", "this is not a sound"},
        {"cut_in_header.wav", WavBytes(1, 44100, 16, std::string(400, '\0')).substr(0, 20)},
        {"no_channels.wav", WavBytes(0, 44100, 16, std::string(8, '\0'))},
    };
    for (const Case& c : cases) {
        const fs::path file = c.bytes ? Write(c.name, *c.bytes) : _folder.Path() / c.name;
        TestSupport::LogGuard log;
        log.Expect("Audio clip could not be loaded: " + file.string());
        EXPECT_EQ(Engine::AudioClip::Load(file), nullptr) << c.name;
    }
}

}  // namespace
