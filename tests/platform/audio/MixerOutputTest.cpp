// What the mixer backend sends to the device, read back through SDL's disk driver writing into a
// pipe: the device opens only when the test starts reading (opening a pipe to write waits for its
// reader), so the test decides when the device "arrives"; with no delay the driver mixes as fast
// as the test reads. Loops asked for before the device opened start when it does, at the volume
// they were given; a streamed clip repeats without a gap; a device that fails on the opening
// thread is logged once and leaves SDL able to open a device again.
#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerAudioBackend.h"

#include "WavBytes.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::MixerAudioBackend;
using Engine::VoiceState;
using Frame = std::array<int16_t, 2>;

// Sets environment variables for the life of the object (the device reads them while it opens)
// and puts back what was there.
class ScopedEnvironment {
public:
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first, it->second->c_str(), 1);
            } else {
                unsetenv(it->first);
            }
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

// The device as a pipe. Make it before the backend and Connect it before the backend goes: the
// backend's teardown waits for the device, which waits for its reader.
class PipeDevice {
public:
    PipeDevice() : _pipe(_folder.Path() / "device.raw") {
        EXPECT_EQ(mkfifo(_pipe.c_str(), 0600), 0) << std::strerror(errno);
        _environment.Set("SDL_AUDIODRIVER", "disk");
        _environment.Set("SDL_DISKAUDIOFILE", _pipe.string());
        _environment.Set("SDL_DISKAUDIODELAY", "0");
    }
    ~PipeDevice() {
        if (_reader.joinable()) _reader.join();
    }
    PipeDevice(const PipeDevice&) = delete;
    PipeDevice& operator=(const PipeDevice&) = delete;

    // Lets the device open: from now on what it plays is read.
    void Connect() {
        _reader = std::thread([this] { Read(); });
    }
    // The frames played from the first sounding one on (the silence before it left out), once
    // `count` are there; fewer when the device stopped first or a generous limit passed.
    std::vector<Frame> Frames(size_t count) {
        std::unique_lock lock(_mutex);
        _arrived.wait_for(lock, std::chrono::seconds(30), [&] { return _frames.size() >= count || _ended; });
        return {_frames.begin(), _frames.begin() + static_cast<std::ptrdiff_t>(std::min(count, _frames.size()))};
    }

private:
    static constexpr size_t KEPT_FRAMES = 1 << 20;

    // Reads until the device closes its end, keeping up to KEPT_FRAMES.
    void Read() {
        const int fd = open(_pipe.c_str(), O_RDONLY);
        if (fd < 0) return;
        std::vector<char> carry;
        std::array<char, 65536> buffer{};
        for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) {
            carry.insert(carry.end(), buffer.begin(), buffer.begin() + got);
            const size_t whole = carry.size() / sizeof(Frame);
            Keep(carry.data(), whole);
            carry.erase(carry.begin(), carry.begin() + static_cast<std::ptrdiff_t>(whole * sizeof(Frame)));
        }
        close(fd);
        std::lock_guard lock(_mutex);
        _ended = true;
        _arrived.notify_all();
    }
    void Keep(const char* bytes, size_t count) {
        std::lock_guard lock(_mutex);
        for (size_t i = 0; i < count && _frames.size() < KEPT_FRAMES; ++i) {
            Frame frame;
            std::memcpy(frame.data(), bytes + i * sizeof(Frame), sizeof(Frame));
            if (_frames.empty() && frame == Frame{0, 0}) continue;
            _frames.push_back(frame);
        }
        _arrived.notify_all();
    }

    TestSupport::TempFolder _folder;
    std::filesystem::path _pipe;
    ScopedEnvironment _environment;
    std::thread _reader;
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<Frame> _frames;
    bool _ended = false;
};

// A stereo pattern that never repeats within its length and is never silent; even values, so
// half the volume halves it exactly. 1500 frames: the loop seam falls inside a device buffer.
constexpr size_t PATTERN_FRAMES = 1500;
Frame PatternFrame(size_t i) {
    const auto left = static_cast<int16_t>(2 * ((i * 37) % 9000 + 100));
    return {left, static_cast<int16_t>(-left)};
}

std::string PatternWav() {
    std::string data;
    for (size_t i = 0; i < PATTERN_FRAMES; ++i) {
        for (const int16_t sample : PatternFrame(i)) AudioTestFiles::PutLe(data, static_cast<uint16_t>(sample), 2);
    }
    return AudioTestFiles::WavBytes(2, 44100, 16, data);
}

// The first frame of `heard` that is not the pattern at `scale` (1 or 2: half volume), repeated
// from its start; heard.size() when all are.
size_t FirstFrameOffThePattern(const std::vector<Frame>& heard, int scale) {
    for (size_t i = 0; i < heard.size(); ++i) {
        const Frame expected = PatternFrame(i % PATTERN_FRAMES);
        if (heard[i] != Frame{static_cast<int16_t>(expected[0] / scale), static_cast<int16_t>(expected[1] / scale)}) {
            return i;
        }
    }
    return heard.size();
}

class MixerOutput : public ::testing::Test {
protected:
    std::shared_ptr<Engine::AudioClip> StreamedPattern() {
        return Engine::AudioClip::OpenStream(_folder.Write("pattern.wav", PatternWav()));
    }

    TestSupport::TempFolder _folder;
};

TEST_F(MixerOutput, LoopsAskedForBeforeTheDeviceOpensStartWhenItArrivesAtTheirVolume) {
    const auto music = StreamedPattern();
    ASSERT_NE(music, nullptr);
    const auto silence = std::make_shared<Engine::AudioClip>("silence", 44100, 1, std::vector<int16_t>(4410, 0));
    const auto blip = std::make_shared<Engine::AudioClip>("blip", 44100, 1, std::vector<int16_t>(441, 9000));
    const size_t wanted = 3 * PATTERN_FRAMES;

    PipeDevice device;
    MixerAudioBackend audio;
    EXPECT_FALSE(audio.IsOpen()) << "nobody reads the pipe yet, so the device cannot be open";
    const Engine::VoiceId loop = audio.Play(*music, 1.0f, true);
    audio.SetVolume(loop, 0.5f);
    const Engine::VoiceId paused = audio.Play(*silence, 1.0f, true);
    audio.Pause(paused);
    const Engine::VoiceId oneShot = audio.Play(*blip, 1.0f, false);
    EXPECT_EQ(audio.State(loop), VoiceState::Playing);
    EXPECT_EQ(audio.State(paused), VoiceState::Paused);
    EXPECT_EQ(audio.State(oneShot), VoiceState::Ended) << "a one-shot before the device is not heard";

    device.Connect();
    ASSERT_TRUE(audio.WaitForDevice());
    EXPECT_EQ(audio.State(loop), VoiceState::Playing);
    EXPECT_EQ(audio.State(paused), VoiceState::Paused) << "a paused loop waits for its resume";
    audio.Resume(paused);
    EXPECT_EQ(audio.State(paused), VoiceState::Playing);

    const std::vector<Frame> heard = device.Frames(wanted);
    ASSERT_EQ(heard.size(), wanted);
    EXPECT_EQ(FirstFrameOffThePattern(heard, 2), heard.size())
        << "the stream, at half volume, three times over without a gap (the blip never sounded)";
}

TEST_F(MixerOutput, StreamedLoopRepeatsWithoutAGap) {
    const auto music = StreamedPattern();
    ASSERT_NE(music, nullptr);
    const size_t wanted = 6 * PATTERN_FRAMES;

    PipeDevice device;
    MixerAudioBackend audio;
    device.Connect();
    ASSERT_TRUE(audio.WaitForDevice());
    audio.Play(*music, 1.0f, true);
    const std::vector<Frame> heard = device.Frames(wanted);
    ASSERT_EQ(heard.size(), wanted);
    EXPECT_EQ(FirstFrameOffThePattern(heard, 1), heard.size());
}

TEST_F(MixerOutput, DeviceFailingOnTheOpeningThreadIsLoggedOnceAndSdlCanOpenOneAgain) {
    {
        ScopedEnvironment environment;
        environment.Set("SDL_AUDIODRIVER", "disk");
        environment.Set("SDL_DISKAUDIOFILE", (_folder.Path() / "no_such_folder" / "device.raw").string());
        const auto music = StreamedPattern();
        TestSupport::LogGuard log;
        log.Expect("Audio device could not be opened: ");
        MixerAudioBackend audio;
        // Asked for while the device may still be opening, or after it failed: ended either way.
        const Engine::VoiceId loop = audio.Play(*music, 1.0f, true);
        EXPECT_FALSE(audio.WaitForDevice());
        EXPECT_EQ(audio.State(loop), VoiceState::Ended);
        EXPECT_EQ(audio.State(audio.Play(*music, 1.0f, true)), VoiceState::Ended);
        audio.StopAll();
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    MixerAudioBackend working;  // the dummy driver of the test run
    EXPECT_TRUE(working.WaitForDevice());
}

}  // namespace
