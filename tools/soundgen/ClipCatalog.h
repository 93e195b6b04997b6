// Every clip the game ships, with its file name, what it is for and its final peak level, and
// the step that builds, levels and writes them all. The generator and its tests share this list.
#pragma once

#include "SampleBuffer.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace SoundGen {

struct ClipRecipe {
    std::string_view fileName;  // under content/audio, e.g. "tile_move.wav"
    std::string_view purpose;   // one line for the listing
    double peakDecibels;        // the clip is normalised so its peak sits here (dBFS)
    bool loops;                 // made to repeat seamlessly (its end flows into its start)
    SampleBuffer (*build)();    // makes the clip before normalisation
};

// All clips in the order they are written.
const std::vector<ClipRecipe>& AllClips();

// The clip of `recipe`, built and normalised to its peak level.
SampleBuffer BuildClip(const ClipRecipe& recipe);

// Writes every clip into `directory` (created when missing). Returns false, after a log line
// naming the file or folder, when something could not be written.
bool WriteAllClips(const std::filesystem::path& directory);

}  // namespace SoundGen
