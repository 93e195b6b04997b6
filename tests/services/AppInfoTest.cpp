// The application record: the shipped asset, reading a missing or damaged one, and the
// leaderboard lookups.
#include "services/AppInfo.h"
#include "services/Utilities.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <utility>

#include <gtest/gtest.h>

namespace {

using UITemplate::AppInfo;
using UITemplate::Platform;
using UITemplate::Utilities;

// Follows the application record from resources/AppInfo.json into an AppInfo and on to the
// leaderboard lookups. Utilities::AppInfo() reads the file once and keeps the result, so a changed
// file is seen only after Utilities::Unload(). The first tests read the shipped file, and the next
// ones put a file of their own in its place through TempContent. The last two skip the file: one
// parses JSON directly with AppInfo::FromJson, the other fills the record by hand. Whatever can't
// be read keeps its initial value, and for texts such as the name that is a "[YOUR_" placeholder.
TEST(AppInfoAsset, ShippedRecordIsThisGamesOwn) {
    const AppInfo& info = Utilities::AppInfo();
    EXPECT_EQ(info.ShortAppName, "Pathwell");
    EXPECT_EQ(info.AppName(), "Tarnwick: Pathwell");
    EXPECT_EQ(info.RewardedVideoAmount, 15);
    EXPECT_EQ(info.NumCoinForHint, 15);
    EXPECT_EQ(info.NumCoinForSkipGame, 30);
    for (const std::string* field : {&info.BundleId, &info.PlayStorePublisherName, &info.AppStoreId, &info.AppStoreHomepage,
                                     &info.SupportEmail, &info.PrivacyPolicy, &info.FacebookId, &info.TwitterName}) {
        EXPECT_EQ(field->find("[YOUR_"), std::string::npos) << *field << " is still a placeholder";
    }
    for (const Platform platform : {Platform::PlayGames, Platform::GameCenter, Platform::Pathwell}) {
        // A lookup for a platform without an entry falls back to the first entry, so a result
        // alone proves nothing. Comparing the platform of the entry found shows that it is the
        // platform's own.
        EXPECT_EQ(info.GetLeaderBoardsByPlatform(platform).Platform, platform);
        EXPECT_FALSE(info.GetLeaderBoardIdByName(platform, "Default").empty());
    }
    EXPECT_NE(info.GetLeaderBoardIdByName(Platform::PlayGames, "Hard"), info.GetLeaderBoardIdByName(Platform::GameCenter, "Hard"));
}

// The game's own service knows its boards by these ids; its board table lists the same ones.
TEST(AppInfoAsset, OwnServiceHasOneBoardPerGroupAndTheTotal) {
    const AppInfo& info = Utilities::AppInfo();
    const std::pair<const char*, const char*> boards[] = {{"Default", "pathwell.total_stars"},
                                                          {"Easy", "pathwell.easy"},
                                                          {"Medium", "pathwell.medium"},
                                                          {"Hard", "pathwell.hard"},
                                                          {"Expert", "pathwell.expert"}};
    // The loop below catches a missing or wrong id, since an unknown name gives the first board's
    // id. Only the size catches a board too many.
    EXPECT_EQ(info.GetLeaderBoardsByPlatform(Platform::Pathwell).LeaderBoards.size(), std::size(boards));
    for (const auto& [name, id] : boards) {
        EXPECT_EQ(info.GetLeaderBoardIdByName(Platform::Pathwell, name), id) << name;
    }
}

TEST(AppInfoAsset, CachedUntilUnloaded) {
    TestSupport::TempContent content;
    content.Write("resources/AppInfo.json", R"({"format": 1, "ShortAppName": "First"})");
    EXPECT_EQ(Utilities::AppInfo().ShortAppName, "First");
    // Only the file changes here. The record in memory stays "First" until Unload drops it.
    content.Write("resources/AppInfo.json", R"({"format": 1, "ShortAppName": "Second"})");
    EXPECT_EQ(Utilities::AppInfo().ShortAppName, "First");
    Utilities::Unload();
    EXPECT_EQ(Utilities::AppInfo().ShortAppName, "Second");
}

// A record that cannot be read gives the initial values and one line naming the file.
TEST(AppInfoAsset, MissingOrDamagedFileGivesInitialValuesAndOneLineNamingIt) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
    };
    // Each row fails at a later step: no file, text cut off in the middle, valid JSON that is an
    // array, and an object whose format number is not 1. The last has a readable name, "Later",
    // which must not be taken over.
    const Case cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"format\": 1, \"ShortAppName\": "},
        {"not an object", "[1, 2]"},
        {"another format", R"({"format": 2, "ShortAppName": "Later"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempContent content;
        if (c.text) content.Write("resources/AppInfo.json", c.text);
        // Without this the record kept from the row before would be returned, with no read and no
        // log line.
        Utilities::Unload();
        // A guard for each row, so the count of one line below is that row's alone.
        TestSupport::LogGuard log;
        log.Expect("resources/AppInfo.json");
        const AppInfo& info = Utilities::AppInfo();
        EXPECT_EQ(info.ShortAppName, "[YOUR_APP_NAME]");
        EXPECT_EQ(info.SupportEmail, "[YOUR_SUPPORT_EMAIL]");
        EXPECT_EQ(info.RewardedVideoAmount, 15);
        EXPECT_EQ(info.NumCoinForHint, 15);
        EXPECT_EQ(info.NumCoinForSkipGame, 30);
        EXPECT_TRUE(info.LeaderBoards.empty());
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(AppInfoAsset, MemberOfTheWrongKindKeepsItsInitialValueAndTheRestIsRead) {
    TestSupport::LogGuard log;
    log.Expect("test.json: /NumCoinForHint: expected a whole number");
    log.Expect("test.json: /ShortAppName: expected a string");
    log.Expect("test.json: /LeaderBoards: expected entries");
    // -3 is refused like a text would be, so a count must not be negative. The unknown platform
    // "Arcade" leaves the whole list empty. Each refusal costs only its own member: the address
    // and the 40 beside them are read. The second argument is just the name that starts the log
    // lines.
    const AppInfo info = AppInfo::FromJson(nlohmann::ordered_json::parse(R"({
        "format": 1, "ShortAppName": 7, "SupportEmail": "help@example.org", "NumCoinForHint": -3,
        "NumCoinForSkipGame": 40, "LeaderBoards": [{"Platform": "Arcade", "LeaderBoards": []}]})"),
                                           "test.json");
    EXPECT_EQ(info.ShortAppName, "[YOUR_APP_NAME]");
    EXPECT_EQ(info.SupportEmail, "help@example.org");
    EXPECT_EQ(info.NumCoinForHint, 15);
    EXPECT_EQ(info.NumCoinForSkipGame, 40);
    EXPECT_TRUE(info.LeaderBoards.empty());
}

TEST(LeaderBoardLookup, FallsBackToTheFirstEntryAndTheFirstBoard) {
    AppInfo info;
    // GameCenter stands first on purpose: a PlayGames lookup that ignored the platform would give
    // "gc-easy".
    info.LeaderBoards = {
        {Platform::GameCenter, {{"Easy", "gc-easy"}}},
        {Platform::PlayGames, {{"Easy", "pg-easy"}, {"Hard", "pg-hard"}}},
    };
    struct Case {
        Platform platform;
        const char* board;
        const char* id;
    };
    // The board fallback stays within the platform: PlayGames has no "Expert" and gives its own
    // first board, "pg-easy", not the first board of the list.
    const Case cases[] = {
        {Platform::PlayGames, "Hard", "pg-hard"},
        {Platform::PlayGames, "Expert", "pg-easy"},
        {Platform::PlayGames, "hard", "pg-easy"},  // names compare exactly
        {Platform::GameCenter, "Hard", "gc-easy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        EXPECT_EQ(info.GetLeaderBoardIdByName(c.platform, c.board), c.id);
    }

    // Only PlayGames is left. GameCenter now resolves to that entry, and the name is then searched
    // there as usual, so "Hard" gives "pg-hard" and not the entry's first board.
    info.LeaderBoards.erase(info.LeaderBoards.begin());
    EXPECT_EQ(info.GetLeaderBoardsByPlatform(Platform::GameCenter).Platform, Platform::PlayGames)
        << "a platform without an entry uses the first entry";
    EXPECT_EQ(info.GetLeaderBoardIdByName(Platform::GameCenter, "Hard"), "pg-hard");

    // With no entries there is nothing to fall back to: the lookups give an entry without boards
    // and an empty id.
    info.LeaderBoards.clear();
    EXPECT_TRUE(info.GetLeaderBoardsByPlatform(Platform::PlayGames).LeaderBoards.empty());
    EXPECT_EQ(info.GetLeaderBoardIdByName(Platform::PlayGames, "Hard"), "");
}

}  // namespace
