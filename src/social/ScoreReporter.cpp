// Board values summed from the level progress entries, and their report.
#include "social/ScoreReporter.h"

#include "levels/GameModes.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/prefs/Preferences.h"
#include "profile/GamePresets.h"
#include "profile/ProgressKeys.h"
#include "social/SocialFunctions.h"

#include <vector>

namespace UITemplate::ScoreReporter {
namespace {

// The level entries are summed rather than the pack's: they are what a level's grid shows.
int PackStars(const Engine::Preferences& store, const Levels::ModeSize& mode, int pack) {
    int stars = 0;
    // Levels and packs count from 1 in the progress keys, hence the inclusive bound.
    for (int level = 1; level <= mode.levelsPerPack; ++level) {
        stars += store.GetInt(ProgressKeys::LevelStarsKey(mode.code, pack, level));
    }
    return stars;
}

}  // namespace

int GroupStars(const Engine::Preferences& store, int pack) {
    int stars = 0;
    for (const Levels::ModeSize& mode : Levels::MODES) {
        // Modes may differ in their number of packs: with modes of 5 and 3 packs, pack 4 sums the
        // first alone. A pack below 1 gives 0.
        if (pack >= 1 && pack <= mode.packs) stars += PackStars(store, mode, pack);
    }
    return stars;
}

int TotalStars(const Engine::Preferences& store) {
    int stars = 0;
    for (const Levels::ModeSize& mode : Levels::MODES) stars += ModeStars(store, mode.code);
    return stars;
}

int ModeStars(const Engine::Preferences& store, std::string_view code) {
    const Levels::ModeSize* mode = Levels::FindMode(code);
    if (!mode) return 0;
    int stars = 0;
    for (int pack = 1; pack <= mode->packs; ++pack) stars += PackStars(store, *mode, pack);
    return stars;
}

void ReportAfterLevelWon(int pack) {
    // ReportProgress checks this as well; asking here saves reading every level entry while signed
    // out.
    if (!SocialFunctions::IsLogined()) return;
    const Engine::Preferences& store = Engine::PlayerPrefs::Store();
    const std::vector<LevelGroup>& groups = GamePresets::Instance().Difficulties;
    // Pack 1 belongs to groups[0]. A pack with no group has no board of its own, but its stars
    // still reach the total below.
    if (pack >= 1 && pack <= static_cast<int>(groups.size())) {
        // The value is the whole sum read afresh, not the stars just won, so a repeated or missed
        // report does not skew the next one.
        SocialFunctions::ReportProgress(groups[static_cast<size_t>(pack - 1)].LevelGroupName, GroupStars(store, pack));
    }
    SocialFunctions::ReportProgress(TOTAL_BOARD, TotalStars(store));
}

void ReportEveryBoard() {
    if (!SocialFunctions::IsLogined()) return;
    const Engine::Preferences& store = Engine::PlayerPrefs::Store();
    const std::vector<LevelGroup>& groups = GamePresets::Instance().Difficulties;
    for (size_t i = 0; i < groups.size(); ++i) {
        const int stars = GroupStars(store, static_cast<int>(i) + 1);
        // A group without stars is skipped, so signing in does not send a score of 0 for packs
        // never played.
        if (stars > 0) SocialFunctions::ReportProgress(groups[i].LevelGroupName, stars);
    }
    const int total = TotalStars(store);
    // The total follows the same rule: a new player's sign-in reports nothing.
    if (total > 0) SocialFunctions::ReportProgress(TOTAL_BOARD, total);
}

}  // namespace UITemplate::ScoreReporter
