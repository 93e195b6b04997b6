// The walk rules: what completes a track and what breaks it, and the route it reports.
#include "levels/BoardText.h"
#include "solver/PathJudge.h"

#include <gtest/gtest.h>

namespace Levels {
namespace {

struct WalkCase {
    const char* name;
    const char* board;
    WalkOutcome outcome;
    std::vector<Cell> route;
};

const WalkCase WALK_CASES[] = {
    {"straight track", "S0 I0 I2 G0", WalkOutcome::Complete, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    {"start touching goal", "S0 G0", WalkOutcome::Complete, {{0, 0}, {1, 0}}},
    {"track round a corner", "S0 C3 .\n# C1 G0", WalkOutcome::Complete, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
    {"start facing an empty cell", "S0 . G0", WalkOutcome::StartTouchesNothing, {{0, 0}}},
    {"start facing a block", "S0 # G0", WalkOutcome::StartTouchesNothing, {{0, 0}}},
    {"start facing a tile without a matching end", "S0 I1 G0", WalkOutcome::StartTouchesNothing, {{0, 0}}},
    {"start facing off the board", "S2 I0 G0", WalkOutcome::StartTouchesNothing, {{0, 0}}},
    // The curve's second end points down at an empty cell: the chain breaks on it.
    {"dangling end", "S0 C3 G0\n. . .", WalkOutcome::Broken, {{0, 0}, {1, 0}}},
    {"track leaving the board", "S0 C2 G0", WalkOutcome::Broken, {{0, 0}, {1, 0}}},
    // The goal faces the wrong way, so the last straight's end touches nothing.
    {"goal facing away", "S0 I0 G2", WalkOutcome::Broken, {{0, 0}, {1, 0}}},
    // A closed ring beside the track never pulls the walk in.
    {"ring beside the track", "S0 I0 G0\nC0 C3 .\nC1 C2 .", WalkOutcome::Complete, {{0, 0}, {1, 0}, {2, 0}}},
    {"no start tile", "I0 I0 G0", WalkOutcome::NoStartTile, {}},
};

class WalkCases : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkCases, JudgesTheTrack) {
    const WalkCase& c = GetParam();
    const Walk walk = WalkBoard(BoardFromText(c.board));
    EXPECT_EQ(walk.outcome, c.outcome) << c.name;
    EXPECT_EQ(walk.route, c.route) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Boards, WalkCases, ::testing::ValuesIn(WALK_CASES), [](const ::testing::TestParamInfo<WalkCase>& param) {
    std::string name = param.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST(PathJudge, StopsOnEndsThatLoopBack) {
    // Inconsistent end data (a cell claiming ends its neighbours do not match cannot arise from
    // pieces, but a damaged grid can): the walk must end, not circle forever.
    const uint8_t e = Bit(Direction::E), w = Bit(Direction::W), s = Bit(Direction::S), n = Bit(Direction::N);
    const std::vector<uint8_t> ends = {e,  static_cast<uint8_t>(w | s | e), static_cast<uint8_t>(w | s),
                                       0,  static_cast<uint8_t>(n | e),     static_cast<uint8_t>(w | n)};
    const Walk walk = WalkTrack(3, ends, {0, 0});
    EXPECT_EQ(walk.outcome, WalkOutcome::Broken);
    EXPECT_EQ(walk.route.size(), 5u);
}

}  // namespace
}  // namespace Levels
