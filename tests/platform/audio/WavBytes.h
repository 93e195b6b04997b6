// WAV files built byte by byte for the audio tests: RIFF chunks, format chunks (plain or
// extensible) and whole PCM files, so a test shows exactly the header it reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace AudioTestFiles {

inline void PutLe(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// One RIFF chunk: its id, its length (`declared`, else the body's) and the body, padded to even.
inline std::string Chunk(const char* id, const std::string& body, std::optional<uint32_t> declared = std::nullopt) {
    std::string bytes = id;
    PutLe(bytes, declared.value_or(static_cast<uint32_t>(body.size())), 4);
    bytes += body;
    if (body.size() % 2 == 1) bytes.push_back('\0');
    return bytes;
}

inline std::string Riff(const std::string& chunks) {
    std::string bytes = "RIFF";
    PutLe(bytes, static_cast<uint32_t>(4 + chunks.size()), 4);
    return bytes + "WAVE" + chunks;
}

// A format chunk's body; `subformat` makes it the extensible form that names the real format.
inline std::string Format(int tag, int channels, int rate, int bits, std::optional<int> subformat = std::nullopt) {
    std::string body;
    PutLe(body, static_cast<uint32_t>(subformat ? 0xFFFE : tag), 2);
    PutLe(body, static_cast<uint32_t>(channels), 2);
    PutLe(body, static_cast<uint32_t>(rate), 4);
    PutLe(body, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    PutLe(body, static_cast<uint32_t>(channels * bits / 8), 2);
    PutLe(body, static_cast<uint32_t>(bits), 2);
    if (subformat) {
        PutLe(body, 22, 2);
        PutLe(body, static_cast<uint32_t>(bits), 2);
        PutLe(body, 3, 4);
        PutLe(body, static_cast<uint32_t>(*subformat), 2);
        body += std::string(14, '\x01');
    }
    return body;
}

// A PCM WAV file's bytes: header for `channels`, `rate`, `bits` and the raw sample bytes.
inline std::string WavBytes(int channels, int rate, int bits, const std::string& data) {
    return Riff(Chunk("fmt ", Format(1, channels, rate, bits)) + Chunk("data", data));
}

}  // namespace AudioTestFiles
