// The ASCII names of the protocol: board ids, save names, player ids, device keys.
#include "platform/serviceprotocol/Identifiers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Engine::ServiceProtocol;

// One table drives four validators: each row pairs a rule function with a text and the verdict
// expected, and one loop calls the function and compares. A mismatch prints the rule and the text,
// so a failing row can be found without a debugger. Accepted and refused texts sit close together,
// such as 64 and 65 characters for a board id, so a limit that moves by one shows up here.
TEST(Identifiers, EachRuleAcceptsItsFormAndNothingElse) {
    struct Case {
        const char* rule;
        std::function<bool(std::string_view)> check;
        std::string text;
        bool valid;
    };
    // Exactly 64 lowercase hex digits, the one accepted length. The row ending in "g" is built
    // from 63 + 1 characters, so its length is right and only the digit can cause the refusal.
    const std::string key(64, 'a');
    // Player ids stop at 9223372036854775807, the largest signed 64-bit value, and the row one
    // above it must fail rather than wrap. "012" is refused, so a number has a single spelling as
    // an id. Capitals separate two rules: "GameSave" is a valid save name, while "Pathwell.easy"
    // is no board id.
    const Case cases[] = {
        {"board", IsValidBoardId, "pathwell.total_stars", true},
        {"board", IsValidBoardId, "a", true},
        {"board", IsValidBoardId, "easy-1_x.y", true},
        {"board", IsValidBoardId, std::string(64, 'b'), true},
        {"board", IsValidBoardId, std::string(65, 'b'), false},
        {"board", IsValidBoardId, "", false},
        {"board", IsValidBoardId, "Pathwell.easy", false},
        {"board", IsValidBoardId, "path/../well", false},
        {"board", IsValidBoardId, "a b", false},
        {"board", IsValidBoardId, "a%20b", false},
        {"board", IsValidBoardId, "caf\xc3\xa9", false},
        {"save", IsValidSaveName, "GameSave", true},
        {"save", IsValidSaveName, "slot-2.v1", true},
        {"save", IsValidSaveName, "", false},
        {"save", IsValidSaveName, std::string(65, 'S'), false},
        {"save", IsValidSaveName, "Game Save", false},
        {"save", IsValidSaveName, "../GameSave", false},
        {"player", IsValidPlayerId, "1", true},
        {"player", IsValidPlayerId, "9223372036854775807", true},
        {"player", IsValidPlayerId, "9223372036854775808", false},
        {"player", IsValidPlayerId, "0", false},
        {"player", IsValidPlayerId, "012", false},
        {"player", IsValidPlayerId, "-5", false},
        {"player", IsValidPlayerId, "+5", false},
        {"player", IsValidPlayerId, "12a", false},
        {"player", IsValidPlayerId, "", false},
        {"key", IsValidDeviceKey, key, true},
        {"key", IsValidDeviceKey, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", true},
        {"key", IsValidDeviceKey, std::string(63, 'a'), false},
        {"key", IsValidDeviceKey, std::string(65, 'a'), false},
        {"key", IsValidDeviceKey, std::string(64, 'A'), false},
        {"key", IsValidDeviceKey, std::string(63, 'a') + "g", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.valid) << c.rule << ": \"" << c.text << "\"";
}

}  // namespace
