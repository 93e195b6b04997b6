// The server's board table against the game: every board the game reports to on its own service
// is in the table, with a maximum of three stars for each level that board counts, so no value
// the game can send is ever refused.
#include "api/BoardTable.h"
#include "levels/GameModes.h"
#include "services/Utilities.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Levels counted by each board type: a group counts pack i of every mode that has it.
std::map<std::string, int> LevelsPerBoard() {
    const char* groups[] = {"Easy", "Medium", "Hard", "Expert"};
    std::map<std::string, int> levels;
    for (const Levels::ModeSize& mode : Levels::MODES) {
        for (int pack = 1; pack <= mode.packs; ++pack) {
            levels[groups[pack - 1]] += mode.levelsPerPack;
            levels["Default"] += mode.levelsPerPack;
        }
    }
    return levels;
}

TEST(BoardTable, ListsEveryBoardOfTheGamesOwnServiceWithItsHighestValue) {
    std::string error;
    const std::optional<PathwellServer::BoardTable> table =
        PathwellServer::BoardTable::Load(std::string(PATHWELL_SOURCE_DIR) + "/server/boards.json", error);
    ASSERT_TRUE(table) << error;

    const UITemplate::LeaderBoardsInPlatform own =
        UITemplate::Utilities::AppInfo().GetLeaderBoardsByPlatform(UITemplate::Platform::Pathwell);
    ASSERT_EQ(own.Platform, UITemplate::Platform::Pathwell);
    const std::map<std::string, int> levels = LevelsPerBoard();
    EXPECT_EQ(own.LeaderBoards.size(), levels.size());
    for (const UITemplate::LeaderBoard& board : own.LeaderBoards) {
        SCOPED_TRACE(board.Name);
        ASSERT_TRUE(levels.count(board.Name)) << "a board type the game has no value for";
        const std::optional<int64_t> maxScore = table->MaxScore(board.Id);
        ASSERT_TRUE(maxScore) << board.Id << " is not in the server's table";
        EXPECT_EQ(*maxScore, 3 * levels.at(board.Name));
    }
}

}  // namespace
