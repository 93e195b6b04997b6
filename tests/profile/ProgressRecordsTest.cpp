// The progress records: what the grids create and read (only missing entries are written, so
// progress recorded before a grid first showed its pack or level survives), the stars a win
// stores (three at the most), and when a level counts as solved for the level grid's mark.
#include "platform/prefs/MemoryPreferences.h"
#include "profile/ProgressRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

using Entries = std::map<std::string, int>;

// Seeds the store directly, past the functions under test, so a case can start from states they
// would not write themselves.
void Store(Engine::MemoryPreferences& store, const Entries& entries) {
    for (const auto& [key, value] : entries) store.SetInt(key, value);
}

Entries IntEntries(const Engine::MemoryPreferences& store) {
    Entries entries;
    // std::get throws if an entry holds another type, so a record not written as an integer fails
    // the test. The sorted map makes the order of the store's entries irrelevant.
    for (const Engine::PreferenceEntry& entry : store.Entries()) entries[entry.key] = std::get<int32_t>(entry.value);
    return entries;
}

TEST(ProgressRecords, ThePackGridCreatesOnlyMissingEntriesAndReadsWhatExists) {
    // Each case gives the store before the call, the values handed back to the grid, and the full
    // store afterwards.
    struct Case {
        const char* name;
        const char* mode;
        int packIndex;
        Entries before;
        ProgressRecords::PackProgress shown;
        Entries after;
    };
    // The index counts from 0 and the key from 1, so index 2 reads LP_level_pack_3. The unlock
    // entry decides: when it is missing it is created, as 1 for the first pack and 0 for later
    // ones, together with whichever companions are missing; when it exists, nothing is written and
    // absent companions read as 0.
    const Case cases[] = {
        {"fresh first pack", "LP", 0, {}, {1, 0, 0},
         {{"LP_level_pack_1", 1}, {"LP_level_pack_1completed", 0}, {"LP_level_pack_1stars", 0}}},
        {"fresh later pack starts locked", "LP", 2, {}, {0, 0, 0},
         {{"LP_level_pack_3", 0}, {"LP_level_pack_3completed", 0}, {"LP_level_pack_3stars", 0}}},
        {"pack won before the grid first showed it", "LP", 0,
         {{"LP_level_pack_1completed", 1}, {"LP_level_pack_1stars", 120}}, {1, 1, 120},
         {{"LP_level_pack_1", 1}, {"LP_level_pack_1completed", 1}, {"LP_level_pack_1stars", 120}}},
        {"pack unlocked by a win: absent companions read as 0, not written", "LP", 1, {{"LP_level_pack_2", 1}},
         {1, 0, 0}, {{"LP_level_pack_2", 1}}},
        {"odd stored values are shown as stored and kept", "LP", 0,
         {{"LP_level_pack_1", 7}, {"LP_level_pack_1completed", 2}, {"LP_level_pack_1stars", -5}}, {7, 2, -5},
         {{"LP_level_pack_1", 7}, {"LP_level_pack_1completed", 2}, {"LP_level_pack_1stars", -5}}},
        {"rotation pack is apart from the standard one", "RP", 0, {{"LP_level_pack_1stars", 9}}, {1, 0, 0},
         {{"LP_level_pack_1stars", 9}, {"RP_level_pack_1", 1}, {"RP_level_pack_1completed", 0},
          {"RP_level_pack_1stars", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store per case keeps entries created by one case out of the next.
        Engine::MemoryPreferences store;
        Store(store, c.before);
        const ProgressRecords::PackProgress shown = ProgressRecords::ReadOrCreatePack(store, c.mode, c.packIndex);
        EXPECT_EQ(shown.unlocked, c.shown.unlocked);
        EXPECT_EQ(shown.completed, c.shown.completed);
        EXPECT_EQ(shown.stars, c.shown.stars);
        // Comparing the whole store also catches an entry that was written needlessly or changed.
        EXPECT_EQ(IntEntries(store), c.after);
    }
}

TEST(ProgressRecords, TheLevelGridCreatesOnlyMissingEntriesAndShowsStarsOfUnlockedLevels) {
    struct Case {
        const char* name;
        int levelIndex;
        Entries before;
        ProgressRecords::LevelProgress shown;
        Entries after;
    };
    // Index 4 is level 5, while the pack number 1 goes into the key as it is. Stars are shown when
    // the unlock value is exactly 1: a locked level with 2 stored stars reports 0 and keeps the 2,
    // and an unlock value of 2 is reported as 2 but also with 0 stars.
    const Case cases[] = {
        {"fresh level 1", 0, {}, {1, 0}, {{"LP1_level-1", 1}, {"LP1_level-1stars", 0}}},
        {"fresh later level starts locked", 4, {}, {0, 0}, {{"LP1_level-5", 0}, {"LP1_level-5stars", 0}}},
        {"level 1 won before the grid first showed it", 0, {{"LP1_level-1stars", 3}}, {1, 3},
         {{"LP1_level-1", 1}, {"LP1_level-1stars", 3}}},
        {"a locked level shows no stars but keeps its entry", 4, {{"LP1_level-5stars", 2}}, {0, 0},
         {{"LP1_level-5", 0}, {"LP1_level-5stars", 2}}},
        {"level unlocked by a win: absent stars read as 0, not written", 1, {{"LP1_level-2", 1}}, {1, 0},
         {{"LP1_level-2", 1}}},
        {"an unlocked value other than 1 is locked and kept", 2, {{"LP1_level-3", 2}, {"LP1_level-3stars", 3}},
         {2, 0}, {{"LP1_level-3", 2}, {"LP1_level-3stars", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::MemoryPreferences store;
        Store(store, c.before);
        const ProgressRecords::LevelProgress shown = ProgressRecords::ReadOrCreateLevel(store, "LP", 1, c.levelIndex);
        EXPECT_EQ(shown.unlocked, c.shown.unlocked);
        EXPECT_EQ(shown.stars, c.shown.stars);
        EXPECT_EQ(IntEntries(store), c.after);
    }
}

TEST(ProgressRecords, AWinStoresAtMostThreeStarsAndKeepsThePackSumTrue) {
    struct Case {
        const char* name;
        int stars;
        Entries before;
        int levelStars;
        int packStars;
    };
    // The win is cut to three stars, the level keeps the larger of old and new, and the pack sum
    // grows by the difference: 10 + (3 - 0) = 13, 10 + (3 - 2) = 11, and 10 + 0 when the level
    // already has 3 or more. The sum stops at INT32_MAX. In the last case 2 - INT32_MIN is
    // 2147483650, too large for 32 bits, so the difference needs a wider type before the sum is
    // capped.
    const Case cases[] = {
        {"five stars on a first win store three", 5, {{"LP_level_pack_1stars", 10}}, 3, 13},
        {"five stars after two add one", 5, {{"LP1_level-5stars", 2}, {"LP_level_pack_1stars", 10}}, 3, 11},
        {"five stars after three change nothing", 5, {{"LP1_level-5stars", 3}, {"LP_level_pack_1stars", 10}}, 3, 10},
        {"an oversized stored count is kept, not lowered", 3, {{"LP1_level-5stars", 5}, {"LP_level_pack_1stars", 10}},
         5, 10},
        {"a pack sum edited to the top of the range stays there", 3, {{"LP_level_pack_1stars", INT32_MAX}}, 3,
         INT32_MAX},
        {"a level record edited to the bottom of the range does not wrap the pack sum", 2,
         {{"LP1_level-5stars", INT32_MIN}, {"LP_level_pack_1stars", 10}}, 2, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::MemoryPreferences store;
        Store(store, c.before);
        // Level 5 of pack 1, to match the LP1_level-5 and LP_level_pack_1 keys used in the cases.
        ProgressRecords::RecordSolvedLevel(store, "LP", 1, 5, c.stars, 40, 4);
        EXPECT_EQ(store.GetInt("LP1_level-5stars"), c.levelStars);
        EXPECT_EQ(store.GetInt("LP_level_pack_1stars"), c.packStars);
    }
}

// The entries are the whole content of the store before the question is asked; level counts from
// 1.
struct SolvedCase {
    const char* name;
    int level;
    std::vector<std::pair<const char*, int>> entries;
    bool solved;
};

TEST(ProgressRecords, ALevelIsSolvedWhenItsWinWasRecorded) {
    // A win shows in what it unlocked: level 1 counts as solved when the entry of level 2 is 1,
    // and a 0 there just means the grid created it locked. Level 40 is the last and has no
    // successor, so the pack's completed entry answers for it. The level's own stars are not
    // consulted.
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
        // The count is taken before and after because asking must not create entries, unlike the
        // ReadOrCreate functions; a created unlock entry would alter later answers.
        const size_t before = store.Entries().size();
        EXPECT_EQ(ProgressRecords::IsLevelSolved(store, "LP", 1, c.level, 40), c.solved) << c.name;
        EXPECT_EQ(store.Entries().size(), before) << c.name;
    }
}

TEST(ProgressRecords, RecordingTheLastLevelMakesItSolved) {
    Engine::MemoryPreferences store;
    // Level 20 of 20 with 0 stars: the win has to be recorded through the pack's completed entry,
    // since there is no next level to unlock and no star to store.
    ProgressRecords::RecordSolvedLevel(store, "RP", 2, 20, 0, 20, 2);
    EXPECT_TRUE(ProgressRecords::IsLevelSolved(store, "RP", 2, 20, 20)) << "a win with no stars still counts";
    // The other mode has its own keys, so the win does not leak into it. With 40 levels, level 20
    // is not the last there, and its answer depends on level 21, which has no entry.
    EXPECT_FALSE(ProgressRecords::IsLevelSolved(store, "LP", 2, 20, 40));
}

}  // namespace
