// When a level counts as solved for the level grid's mark: the next level unlocked, or for the
// pack's last level the pack completed; reading never creates an entry.
#include "platform/prefs/MemoryPreferences.h"
#include "profile/ProgressRecords.h"

#include <gtest/gtest.h>

namespace {

struct SolvedCase {
    const char* name;
    int level;
    std::vector<std::pair<const char*, int>> entries;
    bool solved;
};

TEST(ProgressRecords, ALevelIsSolvedWhenItsWinWasRecorded) {
    const SolvedCase cases[] = {
        {"fresh store", 1, {}, false},
        {"next level unlocked", 1, {{"LP1_level-2", 1}}, true},
        {"next level created locked", 1, {{"LP1_level-2", 0}}, false},
        {"stars alone do not count", 1, {{"LP1_level-1stars", 2}}, false},
        {"last level, pack completed", 40, {{"LP_level_pack_1completed", 1}}, true},
        {"last level, pack not completed", 40, {{"LP_level_pack_1completed", 0}}, false},
    };
    for (const SolvedCase& c : cases) {
        Engine::MemoryPreferences store;
        for (const auto& [key, value] : c.entries) store.SetInt(key, value);
        const size_t before = store.Entries().size();
        EXPECT_EQ(ProgressRecords::IsLevelSolved(store, "LP", 1, c.level, 40), c.solved) << c.name;
        EXPECT_EQ(store.Entries().size(), before) << c.name;
    }
}

TEST(ProgressRecords, RecordingTheLastLevelMakesItSolved) {
    Engine::MemoryPreferences store;
    ProgressRecords::RecordSolvedLevel(store, "RP", 2, 20, 0, 20, 2);
    EXPECT_TRUE(ProgressRecords::IsLevelSolved(store, "RP", 2, 20, 20)) << "a win with no stars still counts";
    EXPECT_FALSE(ProgressRecords::IsLevelSolved(store, "LP", 2, 20, 40));
}

}  // namespace
