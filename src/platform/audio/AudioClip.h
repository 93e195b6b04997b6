// A sound loaded into memory: 16-bit interleaved samples with their rate and channel count.
// Clips are shared (std::shared_ptr) between the sources that play them; the mixer backend
// attaches its converted copy to the clip, so the copy lives exactly as long as the clip.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct MixerChunk;

class AudioClip {
public:
    // Largest WAV file read, in bytes: about six minutes of CD-quality stereo, ten times the
    // shipped music loop.
    static constexpr size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    // Reads a WAV file (any format SDL can decode); the clip's name is the file name without
    // its extension. A missing, unreadable or too large file logs a line naming it and returns null.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);

    // A clip made from interleaved 16-bit samples, e.g. sounds built at run time or in tests.
    // `sampleRate` and `channels` must be positive and the sample count a whole number of frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Length in seconds at the clip's own sample rate.
    float Duration() const;
    int Channels() const { return _channels; }
    // Frames per second.
    int SampleRate() const { return _sampleRate; }
    // Number of frames (one sample per channel each).
    size_t FrameCount() const { return _samples.size() / static_cast<size_t>(_channels); }
    // Interleaved samples, FrameCount() * Channels() of them.
    const std::vector<int16_t>& Samples() const { return _samples; }

private:
    friend class MixerAudioBackend;

    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
    // The mixer's copy in the device format; created on first play, released with the clip.
    mutable std::shared_ptr<MixerChunk> _mixerChunk;
};

}  // namespace Engine
