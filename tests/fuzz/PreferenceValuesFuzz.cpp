// Stored preference values, as a damaged or hand-edited store may hold them: any key the game
// reads can hold an entry of any type and any value. The game's readers of those entries (the
// language, the profile with its saved-game text and spin time, the player's name, the window's
// place, the pack and level progress records) take whatever they find, and recording a solved
// level never raises its stars beyond three.
#include "support/FuzzContent.h"

#include "app/WindowPlacement.h"
#include "levels/GameModes.h"
#include "localization/MultiLanguageManager.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/core/Resources.h"
#include "platform/prefs/MemoryPreferences.h"
#include "profile/GameScores.h"
#include "profile/LastSpinPreference.h"
#include "profile/LocalClock.h"
#include "profile/PlayerNamePreference.h"
#include "profile/ProgressKeys.h"
#include "profile/ProgressRecords.h"
#include "profile/Scores.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Packs and levels count from 1 in the keys: two packs of each mode with three levels each are
// enough to complete a pack and unlock the next.
constexpr int PACKS = 2;
constexpr int LEVELS = 3;

// Every key the readers below look at.
std::vector<std::string> ReadKeys() {
    std::vector<std::string> keys = {UITemplate::Scores::SAVE_KEY, UITemplate::Scores::UNREADABLE_SAVE_KEY,
                                     UITemplate::LastSpinPreference::KEY, UITemplate::PlayerNamePreference::KEY,
                                     std::string(MultiLanguage::MultiLanguageManager::LANGUAGE_PREF_KEY),
                                     UITemplate::GameScores::IS_PERSONALIZED_KEY,
                                     App::WINDOW_X_KEY, App::WINDOW_Y_KEY, App::WINDOW_WIDTH_KEY, App::WINDOW_HEIGHT_KEY};
    for (const char* mode : {Levels::STANDARD_MODE, Levels::ROTATION_MODE}) {
        for (int pack = 1; pack <= PACKS + 1; ++pack) {
            keys.push_back(ProgressKeys::PackKey(mode, pack));
            keys.push_back(ProgressKeys::PackCompletedKey(mode, pack));
            keys.push_back(ProgressKeys::PackStarsKey(mode, pack));
            for (int level = 1; level <= LEVELS + 1; ++level) {
                keys.push_back(ProgressKeys::LevelKey(mode, pack, level));
                keys.push_back(ProgressKeys::LevelStarsKey(mode, pack, level));
            }
        }
    }
    return keys;
}

void Fill(Engine::Preferences& store, FuzzedDataProvider& input) {
    static const std::vector<std::string> keys = ReadKeys();
    while (input.remaining_bytes() > 0) {
        const std::string& key = keys[input.ConsumeIntegralInRange<size_t>(0, keys.size() - 1)];
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0: store.SetInt(key, input.ConsumeIntegral<int32_t>()); break;
            case 1: store.SetFloat(key, input.ConsumeFloatingPoint<float>()); break;
            default: store.SetString(key, input.ConsumeRandomLengthString(200)); break;
        }
    }
}

void ReadProgress(Engine::Preferences& store, int stars) {
    for (const char* mode : {Levels::STANDARD_MODE, Levels::ROTATION_MODE}) {
        for (int pack = 1; pack <= PACKS; ++pack) {
            ProgressRecords::ReadOrCreatePack(store, mode, pack - 1);
            for (int level = 1; level <= LEVELS; ++level) {
                ProgressRecords::ReadOrCreateLevel(store, mode, pack, level - 1);
                ProgressRecords::IsLevelSolved(store, mode, pack, level, LEVELS);
                const std::string key = ProgressKeys::LevelStarsKey(mode, pack, level);
                const int before = store.GetInt(key);
                ProgressRecords::RecordSolvedLevel(store, mode, pack, level, stars, LEVELS, PACKS);
                const int kept = store.GetInt(key);
                if (kept > std::max(before, 3)) {
                    std::fprintf(stderr, "a solved level went from %d to %d stars\n", before, kept);
                    std::abort();
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    Engine::Resources::SetContentRoot(FuzzSupport::ShippedContent());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int stars = input.ConsumeIntegral<int>();
    FuzzSupport::FreshState();
    Engine::MemoryPreferences store;
    Fill(store, input);
    Engine::PlayerPrefs::Use(&store);
    UITemplate::LocalClock::Use(
        [] { return UITemplate::DateTime::FromFields(2026, 12, 25, 9, 30, 0, 0, UITemplate::DateTime::Kind::Local, 60); });

    MultiLanguage::MultiLanguageManager::DetectLanguage();
    UITemplate::Scores::Instance().CanSpin();
    UITemplate::LastSpinPreference::Stored();
    if (!UITemplate::PlayerNamePreference::Stored().empty()) UITemplate::PlayerNamePreference::Shown();
    App::ChooseWindowRect(App::ReadRememberedWindow(store), {{0, 0, 1920, 1080}});
    ReadProgress(store, stars);

    UITemplate::LocalClock::Use({});
    Engine::PlayerPrefs::Use(nullptr);
    return 0;
}
