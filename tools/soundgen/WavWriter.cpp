// The WAV header is assembled field by field in little-endian order rather than by writing a
// struct, so padding and the host's byte order can never leak into the file.
#include "WavWriter.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace SoundGen {
namespace {

// The buffer's samples rounded to 16 bits (full scale 32767), clamped, interleaved.
std::vector<int16_t> ToPcm16(const SampleBuffer& buffer) {
    std::vector<int16_t> samples;
    samples.reserve(buffer.Frames() * buffer.Channels());
    for (size_t frame = 0; frame < buffer.Frames(); ++frame) {
        for (int channel = 0; channel < buffer.Channels(); ++channel) {
            const double scaled = std::clamp(buffer.Get(frame, channel), -1.0, 1.0) * 32767.0;
            samples.push_back(static_cast<int16_t>(std::lround(scaled)));
        }
    }
    return samples;
}

void PutU16(std::vector<char>& bytes, uint32_t value) {
    bytes.push_back(static_cast<char>(value & 0xff));
    bytes.push_back(static_cast<char>((value >> 8) & 0xff));
}

void PutU32(std::vector<char>& bytes, uint32_t value) {
    PutU16(bytes, value & 0xffff);
    PutU16(bytes, value >> 16);
}

void PutTag(std::vector<char>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

std::vector<char> EncodeWav(const SampleBuffer& buffer) {
    const std::vector<int16_t> samples = ToPcm16(buffer);
    const uint32_t channels = static_cast<uint32_t>(buffer.Channels());
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, channels);
    PutU32(bytes, SAMPLE_RATE);
    PutU32(bytes, SAMPLE_RATE * channels * 2);  // bytes per second
    PutU16(bytes, channels * 2);                // bytes per frame
    PutU16(bytes, 16);                          // bits per sample
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (int16_t sample : samples) PutU16(bytes, static_cast<uint16_t>(sample));
    return bytes;
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const SampleBuffer& buffer) {
    const std::vector<char> bytes = EncodeWav(buffer);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        Engine::Log::Write("Could not write sound file " + file.string());
        return false;
    }
    return true;
}

}  // namespace SoundGen
