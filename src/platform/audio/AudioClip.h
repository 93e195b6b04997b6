// A sound: either loaded into memory (16-bit interleaved samples with their rate and channel
// count) or streamed, where the clip knows its file, rate, channels and length and the backend
// reads the samples from the file while it plays (long music). Clips are shared (std::shared_ptr)
// between the sources that play them; the mixer backend attaches its device copy (converted
// samples, or the open stream) to the clip, so the copy lives exactly as long as the clip.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct MixerCopy;

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    // Largest WAV file read, in bytes: about six minutes of CD-quality stereo, ten times the
    // shipped music loop.
    static constexpr size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    // Reads a WAV file (any format SDL can decode); the clip's name is the file name without
    // its extension. A missing, unreadable or too large file logs a line naming it and returns null.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // Reads only the header of an uncompressed (PCM or float) WAV file; the samples stay in the
    // file until a backend streams them. A missing, damaged or compressed file logs a line naming
    // it and returns null.
    static std::shared_ptr<AudioClip> OpenStream(const std::filesystem::path& file);

    // A clip made from interleaved 16-bit samples, e.g. sounds built at run time or in tests.
    // `sampleRate` and `channels` must be positive and the sample count a whole number of frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);
    // A streamed clip of `frameCount` frames in `file` (OpenStream reads them from the header).
    AudioClip(std::string name, int sampleRate, int channels, size_t frameCount, std::filesystem::path file);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    // Length in seconds at the clip's own sample rate.
    float Duration() const;
    int Channels() const { return _channels; }
    // Frames per second.
    int SampleRate() const { return _sampleRate; }
    // Number of frames (one sample per channel each).
    size_t FrameCount() const { return _frameCount; }
    // Interleaved samples, FrameCount() * Channels() of them; none for a streamed clip.
    const std::vector<int16_t>& Samples() const { return _samples; }
    // True when the samples are read from File() while the clip plays.
    bool Streamed() const { return !_file.empty(); }
    // The file a streamed clip plays from; empty for a loaded clip.
    const std::filesystem::path& File() const { return _file; }

private:
    friend class MixerAudioBackend;

    std::string _name;
    int _sampleRate;
    int _channels;
    std::vector<int16_t> _samples;
    size_t _frameCount;
    std::filesystem::path _file;
    // The mixer's copy for the device; created on first play, released with the clip.
    mutable std::shared_ptr<MixerCopy> _mixerCopy;
};

}  // namespace Engine
