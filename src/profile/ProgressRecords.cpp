#include "profile/ProgressRecords.h"

#include "platform/base/ResetHooks.h"
#include "platform/prefs/Preferences.h"
#include "profile/ProgressKeys.h"

#include <algorithm>
#include <cstdint>

namespace ProgressRecords {

using namespace ProgressKeys;

namespace {

// A level shows at most this many stars, and its record never holds more.
constexpr int MAX_LEVEL_STARS = 3;

// A pack or level is new to the grids while its unlocked entry is missing. Its other entries may
// exist already (a win records stars and completion before a grid first shows its pack or level)
// and are kept as they are: only a missing one is written, with 0.
void StartAtZeroIfMissing(Engine::Preferences& store, const std::string& key) {
    if (!store.HasKey(key)) store.SetInt(key, 0);
}

}  // namespace

PackProgress ReadOrCreatePack(Engine::Preferences& store, std::string_view mode, int packIndex) {
    const int pack = packIndex + 1;
    if (!store.HasKey(PackKey(mode, pack))) {
        store.SetInt(PackKey(mode, pack), packIndex == 0 ? 1 : 0);
        StartAtZeroIfMissing(store, PackCompletedKey(mode, pack));
        StartAtZeroIfMissing(store, PackStarsKey(mode, pack));
    }
    PackProgress progress;
    progress.unlocked = store.GetInt(PackKey(mode, pack));
    progress.completed = store.GetInt(PackCompletedKey(mode, pack));
    progress.stars = store.GetInt(PackStarsKey(mode, pack));
    return progress;
}

LevelProgress ReadOrCreateLevel(Engine::Preferences& store, std::string_view mode, int pack, int levelIndex) {
    const int level = levelIndex + 1;
    if (!store.HasKey(LevelKey(mode, pack, level))) {
        store.SetInt(LevelKey(mode, pack, level), levelIndex == 0 ? 1 : 0);
        StartAtZeroIfMissing(store, LevelStarsKey(mode, pack, level));
    }
    LevelProgress progress;
    progress.unlocked = store.GetInt(LevelKey(mode, pack, level));
    if (progress.unlocked == 1) progress.stars = store.GetInt(LevelStarsKey(mode, pack, level));
    return progress;
}

bool IsLevelSolved(const Engine::Preferences& store, std::string_view mode, int pack, int level, int maxLevels) {
    if (level >= maxLevels) return store.GetInt(PackCompletedKey(mode, pack)) == 1;
    return store.GetInt(LevelKey(mode, pack, level + 1)) == 1;
}

void RecordSolvedLevel(Engine::Preferences& store, std::string_view mode, int pack, int level, int stars,
                       int maxLevels, int maxPacks) {
    stars = std::min(stars, MAX_LEVEL_STARS);
    const int old = store.GetInt(LevelStarsKey(mode, pack, level));
    if (stars > old) {
        store.SetInt(LevelStarsKey(mode, pack, level), stars);
        // The pack's sum moves by the level's change. Entries edited outside the game may hold
        // any number, so the sum stops at the ends of the stored range instead of wrapping.
        const int64_t sum = int64_t{store.GetInt(PackStarsKey(mode, pack))} - old + stars;
        store.SetInt(PackStarsKey(mode, pack), static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    }
    if (level + 1 > maxLevels) {
        store.SetInt(PackCompletedKey(mode, pack), 1);
        if (pack + 1 <= maxPacks) store.SetInt(PackKey(mode, pack + 1), 1);
    } else {
        store.SetInt(LevelKey(mode, pack, level + 1), 1);
    }
    OnLevelRecorded.Raise(mode, pack, level);
}

namespace {
const bool registered = Engine::ResetHooks::Add("progress records", [] { OnLevelRecorded = {}; });
}  // namespace

}  // namespace ProgressRecords
