// Loading WAV files into clips. SDL decodes the file (PCM, float, ADPCM, ...) and converts it to
// 16-bit native-endian samples, keeping the file's rate and channel count; the mixer backend
// converts once more to whatever the audio device was opened with.
#include "platform/audio/AudioClip.h"

#include "platform/base/FileText.h"
#include "platform/base/Log.h"

#include <SDL.h>

#include <cassert>
#include <cstring>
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

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    assert(sampleRate > 0 && channels > 0);
    assert(_samples.size() % static_cast<size_t>(channels) == 0);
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

}  // namespace Engine
