// The clip list. Effects peak at about -3 dBFS; the back tap and the hint a little lower, being
// meant as softer sounds; the dense fanfare lower too, so it is not louder than the rest; and the
// music a touch lower so effects stand out over it.
#include "ClipCatalog.h"

#include "EffectClips.h"
#include "MusicLoop.h"
#include "WavWriter.h"

#include "platform/base/Log.h"

#include <cassert>
#include <system_error>

namespace SoundGen {

const std::vector<ClipRecipe>& AllClips() {
    static const std::vector<ClipRecipe> clips = {
        {"tile_move.wav", "a tile slid or turned into place", -3.0, false, TileMove},
        {"star1.wav", "the first star of the result lights", -3.0, false, [] { return StarChime(1); }},
        {"star2.wav", "the second star lights", -3.0, false, [] { return StarChime(2); }},
        {"star3.wav", "the third star lights", -3.0, false, [] { return StarChime(3); }},
        {"path_completed.wav", "the track forms a complete path", -3.0, false, PathCompleted},
        {"hint.wav", "a hint starts to show", -4.0, false, Hint},
        {"star_collected.wav", "the ball collects a star", -3.0, false, StarCollected},
        {"goal.wav", "the ball reaches the goal", -3.0, false, Goal},
        {"invalid_action.wav", "a move or a button that is not allowed", -3.0, false, InvalidAction},
        {"button.wav", "a button is pressed", -3.0, false, Button},
        {"back_button.wav", "a back or close button is pressed", -5.0, false, BackButton},
        {"wheel.wav", "the daily wheel spins", -3.0, true, Wheel},
        {"money.wav", "coins are won", -3.0, false, Money},
        {"rank_up.wav", "the player reaches a new rank", -5.0, false, RankUp},
        {"music_calm.wav", "the background music", -4.0, true, MusicCalm},
    };
    return clips;
}

SampleBuffer BuildClip(const ClipRecipe& recipe) {
    SampleBuffer clip = recipe.build();
    assert(clip.Loops() == recipe.loops);
    clip.NormalizePeak(recipe.peakDecibels);
    return clip;
}

bool WriteAllClips(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        Engine::Log::Write("Could not create folder " + directory.string() + ": " + error.message());
        return false;
    }
    bool allWritten = true;
    for (const ClipRecipe& recipe : AllClips()) {
        allWritten = WriteWav(directory / recipe.fileName, BuildClip(recipe)) && allWritten;
    }
    return allWritten;
}

}  // namespace SoundGen
