// The board file: the shipped table loads, and every kind of damage is refused with a sentence
// naming the file and the entry, so a server never starts on a half-read table.
#include "api/BoardTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PathwellServer::BoardTable;

// Load reads a board file from a path, while Parse takes the text directly together with the file
// name to use in messages. Both return an empty optional on failure and put the reason into the
// caller's error string. The tests look up known and unknown ids in the shipped table, then feed
// Parse one damaged text after another and compare the reasons.
TEST(BoardTable, TheShippedTableLoadsAndKnowsOnlyItsBoards) {
    std::string error;
    const std::optional<BoardTable> table = BoardTable::Load(PATHWELL_SERVER_BOARDS, error);
    ASSERT_TRUE(table.has_value()) << error;
    for (const char* id : {"pathwell.total_stars", "pathwell.easy", "pathwell.medium", "pathwell.hard", "pathwell.expert"}) {
        EXPECT_TRUE(table->MaxScore(id).has_value()) << id;
    }
    EXPECT_FALSE(table->MaxScore("pathwell.unknown").has_value());
    EXPECT_FALSE(table->MaxScore("").has_value());
}

TEST(BoardTable, RefusesDamagedFilesNamingTheEntry) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // Entry numbers in the messages count from zero: the bad id is the second entry, so its
    // message names boards[1]. The maximum of 18446744073709551615 is 2^64 - 1, which does not fit
    // a signed 64-bit integer.
    const Case cases[] = {
        {"not JSON", "{\"version\": 1,", "the text is not valid JSON"},
        {"an array", "[]", "the file must hold a JSON object"},
        {"no version", R"({"boards": []})", "\"version\" must be 1"},
        {"a later version", R"({"version": 2, "boards": []})", "\"version\" must be 1"},
        {"no boards", R"({"version": 1})", "\"boards\" must be an array"},
        {"an entry not an object", R"({"version": 1, "boards": [3]})", "boards[0] must be an object"},
        {"a bad id", R"({"version": 1, "boards": [{"id": "a", "maxScore": 1}, {"id": "Bad Id", "maxScore": 1}]})",
         "boards[1].id must be"},
        {"a missing maximum", R"({"version": 1, "boards": [{"id": "a"}]})", "boards[0].maxScore must be"},
        {"a negative maximum", R"({"version": 1, "boards": [{"id": "a", "maxScore": -1}]})", "boards[0].maxScore must be"},
        {"a fractional maximum", R"({"version": 1, "boards": [{"id": "a", "maxScore": 1.5}]})", "boards[0].maxScore must be"},
        {"a maximum past 64 bits", R"({"version": 1, "boards": [{"id": "a", "maxScore": 18446744073709551615}]})",
         "boards[0].maxScore must be"},
        {"an id twice", R"({"version": 1, "boards": [{"id": "a", "maxScore": 1}, {"id": "a", "maxScore": 2}]})",
         "boards[1].id \"a\" is listed twice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BoardTable::Parse(c.text, "test.json", error).has_value()) << c.what;
        // A substring search lets an expected text stop early, as "boards[1].id must be" does,
        // while the file name and the entry still have to match.
        EXPECT_NE(error.find("board file test.json: " + c.error), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(BoardTable::Load("no-such-folder/boards.json", error).has_value());
    // A file that cannot be read has no entry to name, so the whole message is compared.
    EXPECT_EQ(error, "cannot read the board file no-such-folder/boards.json");
}

}  // namespace
