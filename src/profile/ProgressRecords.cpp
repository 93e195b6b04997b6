#include "profile/ProgressRecords.h"

#include "platform/prefs/Preferences.h"
#include "profile/ProgressKeys.h"

namespace ProgressRecords {

using namespace ProgressKeys;

PackProgress ReadOrCreatePack(Engine::Preferences& store, std::string_view mode, int packIndex) {
    const int pack = packIndex + 1;
    PackProgress progress;
    if (store.HasKey(PackKey(mode, pack))) {
        progress.unlocked = store.GetInt(PackKey(mode, pack));
        progress.completed = store.GetInt(PackCompletedKey(mode, pack));
        progress.stars = store.GetInt(PackStarsKey(mode, pack));
        return progress;
    }
    progress.unlocked = packIndex == 0 ? 1 : 0;
    store.SetInt(PackKey(mode, pack), progress.unlocked);
    store.SetInt(PackCompletedKey(mode, pack), 0);
    store.SetInt(PackStarsKey(mode, pack), 0);
    return progress;
}

LevelProgress ReadOrCreateLevel(Engine::Preferences& store, std::string_view mode, int pack, int levelIndex) {
    const int level = levelIndex + 1;
    LevelProgress progress;
    if (store.HasKey(LevelKey(mode, pack, level))) {
        progress.unlocked = store.GetInt(LevelKey(mode, pack, level));
        if (progress.unlocked == 1) progress.stars = store.GetInt(LevelStarsKey(mode, pack, level));
        return progress;
    }
    progress.unlocked = levelIndex == 0 ? 1 : 0;
    store.SetInt(LevelKey(mode, pack, level), progress.unlocked);
    store.SetInt(LevelStarsKey(mode, pack, level), 0);
    return progress;
}

bool IsLevelSolved(const Engine::Preferences& store, std::string_view mode, int pack, int level, int maxLevels) {
    if (level >= maxLevels) return store.GetInt(PackCompletedKey(mode, pack)) == 1;
    return store.GetInt(LevelKey(mode, pack, level + 1)) == 1;
}

void RecordSolvedLevel(Engine::Preferences& store, std::string_view mode, int pack, int level, int stars,
                       int maxLevels, int maxPacks) {
    const int old = store.GetInt(LevelStarsKey(mode, pack, level));
    if (stars > old) {
        store.SetInt(LevelStarsKey(mode, pack, level), stars);
        store.SetInt(PackStarsKey(mode, pack), store.GetInt(PackStarsKey(mode, pack)) - old + stars);
    }
    if (level + 1 > maxLevels) {
        store.SetInt(PackCompletedKey(mode, pack), 1);
        if (pack + 1 <= maxPacks) store.SetInt(PackKey(mode, pack + 1), 1);
    } else {
        store.SetInt(LevelKey(mode, pack, level + 1), 1);
    }
}

}  // namespace ProgressRecords
