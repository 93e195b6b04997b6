// Loading WAV files into clips: formats other than 16-bit are converted, and missing or damaged
// files give a log line naming the file and no clip. Streamed clips read only the header: its
// format and length, past chunks they do not need, and every shipped clip's header agrees with
// what loading it whole gives.
#include "platform/audio/AudioClip.h"

#include "WavBytes.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace AudioTestFiles;

// GoogleTest builds a new fixture object for each TEST_F, so each test writes into a folder object
// of its own and equal file names in two tests do not meet.
class AudioClipFiles : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& bytes) { return _folder.Write(name, bytes); }

    TestSupport::TempFolder _folder;
};

// Each case is written to disk, loaded whole and compared sample by sample. The file is named
// after the case, which is why the clip's name must come out as the file name without folder or
// extension.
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
    // The lengths are given because the data holds zero bytes, where a plain literal would end.
    // 16-bit samples are little-endian: 00 80 is 0x8000, so -32768, and ff 7f is 32767. 8-bit WAV
    // data is unsigned around 0x80: ff gives (255 - 128) * 256 = 32512, and 00 gives -128 * 256 =
    // -32768.
    const Case cases[] = {
        {"stereo16", 2, 44100, 16, std::string("\x01\x00\xff\xff\x00\x80\xff\x7f", 8), {1, -1, -32768, 32767}, 0},
        {"mono8", 1, 22050, 8, std::string("\x80\xff\x00", 3), {0, 32512, -32768}, 256},
    };
    for (const Case& c : cases) {
        TestSupport::LogGuard log;
        const auto clip = Engine::AudioClip::Load(Write(std::string(c.name) + ".wav", WavBytes(c.channels, c.rate, c.bits, c.data)));
        // A fatal check, since the lines below dereference the clip; it leaves the whole test, so
        // later cases do not run after it.
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->Channels(), c.channels) << c.name;
        EXPECT_EQ(clip->SampleRate(), c.rate) << c.name;
        // The sizes must agree before the loop indexes both lists. Samples are counted over both
        // channels: stereo16 has 4 of them in 2 frames.
        ASSERT_EQ(clip->Samples().size(), c.samples.size()) << c.name;
        for (size_t i = 0; i < c.samples.size(); ++i) {
            EXPECT_NEAR(clip->Samples()[i], c.samples[i], c.tolerance) << c.name << " sample " << i;
        }
        // The integer division comes first and gives whole frames: 4 samples / 2 channels = 2
        // frames, then 2 / 44100 seconds.
        EXPECT_FLOAT_EQ(clip->Duration(), static_cast<float>(c.samples.size() / c.channels) / c.rate) << c.name;
    }
}

TEST_F(AudioClipFiles, MissingOrDamagedFileLogsItsNameAndGivesNoClip) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: the file does not exist
    };
    // The cut file keeps 20 bytes, as much as a RIFF header (12) and one chunk header (8), so it
    // ends before any sample.
    const Case cases[] = {
        {"missing.wav", std::nullopt},
        {"empty.wav", ""},
        {"text.wav", "this is not a sound"},
        {"cut_in_header.wav", WavBytes(1, 44100, 16, std::string(400, '\0')).substr(0, 20)},
        {"no_channels.wav", WavBytes(0, 44100, 16, std::string(8, '\0'))},
    };
    for (const Case& c : cases) {
        // A case without bytes only gets a path and nothing is written there, so the load meets a
        // file that does not exist.
        const fs::path file = c.bytes ? Write(c.name, *c.bytes) : _folder.Path() / c.name;
        TestSupport::LogGuard log;
        // The expected line holds the full path, so it can be built only once the file's place is
        // known, and it has to be registered before the load that logs it.
        log.Expect("Audio clip could not be loaded: " + file.string());
        EXPECT_EQ(Engine::AudioClip::Load(file), nullptr) << c.name;
    }
}

TEST_F(AudioClipFiles, StreamedClipReadsFormatAndLengthFromTheHeaderOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        int channels;
        int rate;
        size_t frames;
    };
    const std::string eightFrames(32, '\x11');  // 8 frames of 16-bit stereo, 4 of 32-bit stereo
    // Frames are the data bytes present divided by the bytes of a frame. mono_float: 32 / 4 = 8.
    // extensible24: two channels of 3 bytes make 6, and 30 / 6 = 5. data_longer_than_file claims
    // 4000 bytes, which would be 1000 frames, but holds 32, so 8. half_a_frame_at_the_end: 34 / 4
    // is 8, and the 2 bytes left over are dropped.
    const Case cases[] = {
        {"stereo16", WavBytes(2, 44100, 16, eightFrames), 2, 44100, 8},
        {"mono_float", Riff(Chunk("fmt ", Format(3, 1, 22050, 32)) + Chunk("data", eightFrames)), 1, 22050, 8},
        {"extensible24", Riff(Chunk("fmt ", Format(0, 2, 48000, 24, 1)) + Chunk("data", std::string(30, '\x11'))), 2,
         48000, 5},
        // A list chunk of odd length (padded) before the format, another chunk between format and data.
        {"with_other_chunks",
         Riff(Chunk("LIST", "INFOx") + Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("fact", "abcd") +
              Chunk("data", eightFrames)),
         2, 44100, 8},
        // A file cut short while it was written says more than it holds: only what is there counts.
        {"data_longer_than_file", Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("data", eightFrames, 4000)), 2,
         44100, 8},
        {"half_a_frame_at_the_end", WavBytes(2, 44100, 16, eightFrames + "\x01\x02"), 2, 44100, 8},
    };
    for (const Case& c : cases) {
        TestSupport::LogGuard log;
        const fs::path file = Write(std::string(c.name) + ".wav", c.bytes);
        const auto clip = Engine::AudioClip::OpenStream(file);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_TRUE(clip->Streamed()) << c.name;
        // The clip must remember its path, because the samples are read from that file when it is
        // played.
        EXPECT_EQ(clip->File(), file) << c.name;
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->Channels(), c.channels) << c.name;
        EXPECT_EQ(clip->SampleRate(), c.rate) << c.name;
        EXPECT_EQ(clip->FrameCount(), c.frames) << c.name;
        EXPECT_TRUE(clip->Samples().empty()) << c.name << ": nothing is decoded";
    }
}

TEST_F(AudioClipFiles, StreamedClipFromADamagedOrCompressedFileLogsItsNameAndGivesNoClip) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // nothing: the file does not exist
        const char* reason;
    };
    const std::string data(16, '\x11');
    // Bytes 12 and 13 of a WAV format chunk hold the size of a frame. They become 3 here, where 2
    // channels of 2 bytes need 4, so the header contradicts itself.
    const std::string threeByteFrames = Format(1, 2, 44100, 16).replace(12, 2, std::string("\x03\x00", 2));
    // The reason tells the faults apart, so that a case cannot pass by failing on something else.
    // cut_in_format keeps 30 bytes: 12 of RIFF header, 8 of chunk header and only 10 of the format
    // itself.
    const Case cases[] = {
        {"missing.wav", std::nullopt, "cannot be opened"},
        {"text.wav", "this is not a sound file", "not a RIFF WAVE file"},
        {"adpcm.wav", Riff(Chunk("fmt ", Format(2, 1, 44100, 4)) + Chunk("data", data)), "only PCM or 32-bit float"},
        {"extensible_adpcm.wav", Riff(Chunk("fmt ", Format(0, 1, 44100, 16, 2)) + Chunk("data", data)), "format 2"},
        {"data_first.wav", Riff(Chunk("data", data) + Chunk("fmt ", Format(1, 1, 44100, 16))), "before their format"},
        {"no_data.wav", Riff(Chunk("fmt ", Format(1, 1, 44100, 16))), "no samples"},
        {"cut_in_format.wav", Riff(Chunk("fmt ", Format(1, 1, 44100, 16))).substr(0, 30), "ends inside the format"},
        {"no_channels.wav", WavBytes(0, 44100, 16, data), "channel count of 0"},
        {"bad_frame_size.wav", Riff(Chunk("fmt ", threeByteFrames) + Chunk("data", data)), "frame size"},
    };
    for (const Case& c : cases) {
        const fs::path file = c.bytes ? Write(c.name, *c.bytes) : _folder.Path() / c.name;
        TestSupport::LogGuard log;
        log.Expect("Audio clip could not be loaded: " + file.string() + ": ");
        log.Expect(c.reason);
        EXPECT_EQ(Engine::AudioClip::OpenStream(file), nullptr) << c.name;
    }
}

TEST(ShippedClips, HeaderLengthAgreesWithTheDecodedLength) {
    const char* content = std::getenv("PATHWELL_CONTENT");
    // Checked before use, since building a path from a null pointer is undefined.
    ASSERT_NE(content, nullptr) << "PATHWELL_CONTENT must name the build's content folder";
    int clips = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(content) / "audio")) {
        if (entry.path().extension() != ".wav") continue;
        ++clips;
        const auto streamed = Engine::AudioClip::OpenStream(entry.path());
        const auto loaded = Engine::AudioClip::Load(entry.path());
        ASSERT_NE(streamed, nullptr) << entry.path();
        ASSERT_NE(loaded, nullptr) << entry.path();
        EXPECT_EQ(streamed->FrameCount(), loaded->FrameCount()) << entry.path();
        EXPECT_EQ(streamed->Channels(), loaded->Channels()) << entry.path();
        EXPECT_EQ(streamed->SampleRate(), loaded->SampleRate()) << entry.path();
    }
    // Without this count a folder holding no .wav files would pass, as the loop would compare
    // nothing.
    EXPECT_GT(clips, 0) << "no clips found";
    const auto music = Engine::AudioClip::OpenStream(fs::path(content) / "audio" / "music_calm.wav");
    ASSERT_NE(music, nullptr);
    // 1411200 / 12 = 117600 frames a bar with no remainder, so one frame more or less is an error.
    EXPECT_EQ(music->FrameCount(), 1411200u) << "the 12 bars of the loop, to the frame";
}

}  // namespace
