// The parse of state names and numbers that scene-bound buttons use.

#include "StatePrinting.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using UITemplate::GameState;
using UITemplate::ParseGameState;

// Every row goes through the same call, so names, numbers and refusals are held to one rule: the
// whole text must match once outer spaces are ignored.
TEST(GameStateParse, NamesInAnyCaseAndNumbersInRangeNameAState) {
    struct Case {
        const char* name;
        const char* text;
        // An empty value means the text must be refused. It differs from None, a real state that
        // "0" must yield.
        std::optional<GameState> expected;
    };
    const Case cases[] = {
        {"exact name", "Settings", GameState::Settings},
        {"lower case", "leaderboards", GameState::LeaderBoards},
        {"upper case of the singular board", "LEADERBOARD", GameState::LeaderBoard},
        {"mixed case", "gAmEpLaTfOrMmEsSaGe", GameState::GamePlatformMessage},
        {"surrounding spaces", "  Pause ", GameState::Pause},
        {"number of None", "0", GameState::None},
        {"number of the last state", "16", GameState::GamePlatformMessage},
        {"number with a plus sign", "+9", GameState::LevelClear},
        {"number past the last state", "17", std::nullopt},
        {"negative number", "-1", std::nullopt},
        {"number too large for 32 bits", "99999999999", std::nullopt},
        {"fractional number", "1.5", std::nullopt},
        {"prefix of a name", "Hom", std::nullopt},
        {"name with a tail", "Home2", std::nullopt},
        {"empty", "", std::nullopt},
        {"only spaces", "   ", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes make blank texts visible, and a failing row does not stop the rows after it.
        EXPECT_EQ(ParseGameState(c.text), c.expected) << c.name << ": \"" << c.text << "\"";
    }
}

TEST(GameStateParse, EveryStateNameParsesBackToItsValue) {
    // The bound is written out, so a state added after 16 needs this loop, the 17 below and the
    // table's "16" and "17" rows changed together.
    for (int value = 0; value <= 16; ++value) {
        const auto state = static_cast<GameState>(value);
        const std::string_view name = UITemplate::GameStateName(state);
        ASSERT_FALSE(name.empty()) << "state " << value << " has no name";
        EXPECT_EQ(ParseGameState(name), state) << name;
    }
    // One past the last state must give an empty name, which PrintTo relies on to fall back to
    // printing the number.
    EXPECT_EQ(UITemplate::GameStateName(static_cast<GameState>(17)), "");
}

}  // namespace
