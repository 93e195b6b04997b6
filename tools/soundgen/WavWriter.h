// Writes a buffer as a canonical 16-bit PCM WAV file (RIFF, "fmt " and "data" chunks only), byte
// for byte the same for the same samples on every machine: little-endian, fixed rounding.
#pragma once

#include "SampleBuffer.h"

#include <filesystem>

namespace SoundGen {

// Writes `buffer` to `file`; returns false (after a log line naming the file) when it cannot.
bool WriteWav(const std::filesystem::path& file, const SampleBuffer& buffer);

}  // namespace SoundGen
