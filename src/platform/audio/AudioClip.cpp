// Loading WAV files into clips. SDL decodes the file (PCM, float, ADPCM, ...) and converts it to
// 16-bit native-endian samples, keeping the file's rate and channel count; the mixer backend
// converts once more to whatever the audio device was opened with. A streamed clip reads only
// the RIFF header here (format and length); the mixer's music player reads the samples.
#include "platform/audio/AudioClip.h"

#include "platform/base/FileText.h"
#include "platform/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <fstream>
#include <optional>

namespace Engine {
namespace {

void LogLoadFailure(const std::filesystem::path& file, const char* reason) {
    Log::Write("Audio clip could not be loaded: " + file.string() + ": " + reason);
}

// SDL's decoded buffer, freed with SDL_FreeWAV however the load ends.
struct DecodedWav {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    ~DecodedWav() { SDL_FreeWAV(bytes); }
};

// The decoded bytes as 16-bit samples in the same rate and channel count; nothing on failure.
std::optional<std::vector<int16_t>> ToSigned16(const DecodedWav& wav) {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, wav.spec.format, wav.spec.channels, wav.spec.freq, AUDIO_S16SYS,
                                        wav.spec.channels, wav.spec.freq);
    if (built < 0) return std::nullopt;
    if (wav.length == 0) return std::vector<int16_t>{};
    std::vector<Uint8> work(static_cast<size_t>(wav.length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), wav.bytes, wav.length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(wav.length);
    if (built == 1 && SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    const size_t convertedBytes = built == 1 ? static_cast<size_t>(cvt.len_cvt) : wav.length;
    const size_t frameBytes = sizeof(int16_t) * wav.spec.channels;
    std::vector<int16_t> samples((convertedBytes / frameBytes) * wav.spec.channels);
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    return samples;
}

// What a streamed clip needs from a WAV header.
struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    size_t frameCount = 0;
};

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_FLOAT = 3;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;  // the real format is the first two bytes of its GUID
constexpr uint32_t MAX_CHANNELS = 8;
constexpr uint32_t MAX_RATE = 384000;
constexpr uint32_t MAX_FORMAT_CHUNK_BYTES = 1024;  // the extensible form takes 40

uint32_t ReadLe(const char* bytes, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The format chunk's fields; an empty string, or what is wrong with them.
std::string ReadFormatChunk(const std::string& chunk, WavFormat& format, size_t& frameBytes) {
    if (chunk.size() < 16) return "the format chunk is too short";
    uint32_t tag = ReadLe(chunk.data(), 2);
    if (tag == FORMAT_EXTENSIBLE && chunk.size() >= 26) tag = ReadLe(chunk.data() + 24, 2);
    const uint32_t channels = ReadLe(chunk.data() + 2, 2);
    const uint32_t rate = ReadLe(chunk.data() + 4, 4);
    const uint32_t blockAlign = ReadLe(chunk.data() + 12, 2);
    const uint32_t bits = ReadLe(chunk.data() + 14, 2);
    const bool pcm = tag == FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floats = tag == FORMAT_FLOAT && bits == 32;
    if (!pcm && !floats) {
        return "format " + std::to_string(tag) + " with " + std::to_string(bits) +
               "-bit samples; only PCM or 32-bit float WAV files can be streamed";
    }
    if (channels == 0 || channels > MAX_CHANNELS || rate == 0 || rate > MAX_RATE) {
        return "a channel count of " + std::to_string(channels) + " or a rate of " + std::to_string(rate) + " Hz";
    }
    if (blockAlign != channels * bits / 8) return "a frame size that does not match its channels and sample size";
    format.channels = static_cast<int>(channels);
    format.sampleRate = static_cast<int>(rate);
    frameBytes = blockAlign;
    return {};
}

// Walks the RIFF chunks up to the samples; an empty string, or what is wrong with the file.
std::string ReadWavFormat(const std::filesystem::path& file, WavFormat& format) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "the file cannot be opened";
    std::error_code error;
    const uintmax_t fileBytes = std::filesystem::file_size(file, error);
    if (error) return "the file cannot be opened";
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        return "not a RIFF WAVE file";
    }
    size_t frameBytes = 0;
    uintmax_t at = riff.size();
    std::array<char, 8> header{};
    while (in.read(header.data(), header.size())) {
        at += header.size();
        const uint32_t size = ReadLe(header.data() + 4, 4);
        if (std::memcmp(header.data(), "data", 4) == 0) {
            if (frameBytes == 0) return "the samples come before their format";
            // A file written while recording may say more than it holds: count what is there.
            const uintmax_t held = std::min<uintmax_t>(size, fileBytes - at);
            format.frameCount = static_cast<size_t>(held / frameBytes);
            return {};
        }
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            if (size > MAX_FORMAT_CHUNK_BYTES) return "the format chunk is too long";
            std::string chunk(size, '\0');
            if (!in.read(chunk.data(), size)) return "the file ends inside the format chunk";
            if (std::string problem = ReadFormatChunk(chunk, format, frameBytes); !problem.empty()) return problem;
        } else {
            in.seekg(size, std::ios::cur);
        }
        at += size;
        if (size % 2 == 1) {  // chunks are padded to an even length
            in.seekg(1, std::ios::cur);
            ++at;
        }
        if (at > fileBytes) break;
    }
    return "no samples (data chunk) in the file";
}

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _samples(std::move(samples)),
      _frameCount(_samples.size() / static_cast<size_t>(channels)) {
    assert(sampleRate > 0 && channels > 0);
    assert(_samples.size() % static_cast<size_t>(channels) == 0);
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frameCount, std::filesystem::path file)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _frameCount(frameCount),
      _file(std::move(file)) {
    assert(sampleRate > 0 && channels > 0 && !_file.empty());
}

float AudioClip::Duration() const { return static_cast<float>(static_cast<double>(FrameCount()) / _sampleRate); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    if (const std::string problem = CheckFileSize(file, MAX_FILE_BYTES); !problem.empty()) {
        LogLoadFailure(file, ("the file " + problem).c_str());
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (stream == nullptr) {
        LogLoadFailure(file, SDL_GetError());
        return nullptr;
    }
    DecodedWav wav;
    if (SDL_LoadWAV_RW(stream, 1, &wav.spec, &wav.bytes, &wav.length) == nullptr) {
        LogLoadFailure(file, SDL_GetError());
        return nullptr;
    }
    std::optional<std::vector<int16_t>> samples = ToSigned16(wav);
    if (!samples) {
        LogLoadFailure(file, SDL_GetError());
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), wav.spec.freq, wav.spec.channels, std::move(*samples));
}

std::shared_ptr<AudioClip> AudioClip::OpenStream(const std::filesystem::path& file) {
    WavFormat format;
    if (const std::string problem = ReadWavFormat(file, format); !problem.empty()) {
        LogLoadFailure(file, problem.c_str());
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), format.sampleRate, format.channels, format.frameCount,
                                       file);
}

}  // namespace Engine
