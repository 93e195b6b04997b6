// The API's addresses, its two queries and the credentials header: what the client writes the
// server reads back, and what a stranger could send instead is refused.
#include "platform/serviceprotocol/DeviceAuthorization.h"
#include "platform/serviceprotocol/ServiceRoutes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Engine::ServiceProtocol;

// Writers and readers of the same request parts are set against each other: paths and queries are
// built and compared as text, while counts, id lists and the credentials header are parsed from
// good and bad input. The query builders put the member name in front, as in "count=10", but the
// parsers take only the value behind the equals sign. A refusal is an empty optional, so there is
// no partial result to handle.
TEST(ServiceRoutes, BuildsTheAddressesOfTheApi) {
    EXPECT_EQ(SavePath("GameSave"), "/v1/saves/GameSave");
    EXPECT_EQ(BoardPath("pathwell.easy"), "/v1/boards/pathwell.easy");
    EXPECT_EQ(BoardScoresPath("pathwell.easy"), "/v1/boards/pathwell.easy/scores");
    EXPECT_EQ(BoardQuery(10), "count=10");
    EXPECT_EQ(PlayersQuery({"3", "17", "5"}), "ids=3,17,5");
}

TEST(ServiceRoutes, ReadsABoardCountOnlyInItsRange) {
    struct Case {
        const char* text;
        std::optional<int> count;
    };
    // The range is 1 to 100, with 0 and 101 just outside. 99999999999 doesn't fit a 32-bit int and
    // must be refused, not wrapped into some other count.
    const Case cases[] = {
        {"1", 1}, {"10", 10}, {"100", 100}, {"0", std::nullopt}, {"101", std::nullopt}, {"-1", std::nullopt},
        {"", std::nullopt}, {"1x", std::nullopt}, {" 5", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseBoardCount(c.text), c.count) << "count: \"" << c.text << "\"";
}

TEST(ServiceRoutes, ReadsPlayerIdListsOfOneToAHundredValidIds) {
    std::vector<std::string> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(std::to_string(i));
    // Drops the four characters of "ids=", since ParsePlayerIds expects the bare list.
    const std::string hundredText = PlayersQuery(hundred).substr(4);
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::vector<std::string>> ids;
    };
    const Case cases[] = {
        {"one", "7", std::vector<std::string>{"7"}},
        {"in the asked order, repeats kept", "5,3,5", std::vector<std::string>{"5", "3", "5"}},
        {"a hundred", hundredText, hundred},
        {"a hundred and one", hundredText + ",101", std::nullopt},
        {"empty", "", std::nullopt},
        {"an empty entry", "3,,5", std::nullopt},
        {"a trailing comma", "3,", std::nullopt},
        {"a malformed id", "3,x", std::nullopt},
        {"spaces", "3, 5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParsePlayerIds(c.text), c.ids) << c.what;
}

TEST(DeviceAuthorization, ReadsBackWhatItWritesAndRefusesEveryOtherForm) {
    const std::string key(64, 'e');
    const std::optional<DeviceCredentials> back = ParseAuthorization(AuthorizationValue({"12", key}));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->playerId, "12");
    EXPECT_EQ(back->deviceKey, key);

    // Each value breaks one part of the form "Device <id>:<key>". The scheme is case-sensitive and
    // followed by a single space. key.substr(1) has 63 characters, one too few. In "Device 1:2:"
    // the extra colon spoils either the id or the key, wherever the text is split.
    const std::string refused[] = {
        "",
        "Device",
        "Device 12",
        "Device 12:",
        "Device :" + key,
        "Bearer 12:" + key,
        "device 12:" + key,
        "Device  12:" + key,
        "Device 12:" + key + " ",
        "Device 12:" + key.substr(1),
        "Device 0:" + key,
        "Device 1:2:" + key,
    };
    for (const std::string& value : refused) EXPECT_FALSE(ParseAuthorization(value).has_value()) << value;
}

}  // namespace
