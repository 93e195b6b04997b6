// The board reports after a level won in the real game: the first shipped level won with three
// stars sends its group's stars to the easy board and all stars to the total board, while the
// player is signed in; a player who never signed in sends nothing and keeps the win; signing in
// later sends the stars won before to every board they count on.
#include "SocialFixture.h"

#include <vector>

namespace {

using Report = TestSupport::FakeGameService::Report;

class LevelWonReport : public SocialFixture {
protected:
    // Plays the first level's winning slide (its vertical straight one cell left, over all three
    // stars) during the level's first second, and waits for the win to be recorded.
    void WinTheFirstLevel() {
        ASSERT_TRUE(game.Load("LP1_level-1"));
        game.Frames(30);
        game.Press(Cell(3, 1));
        game.Frames(1);
        game.Move(Cell(2, 1));
        game.Frames(3);
        game.Release(Cell(2, 1));
        ASSERT_TRUE(game.FramesUntil([&] { return game.Prefs().GetInt("LP1_level-1stars") == 3; }, 300));
    }
    // World centre of cell (column, row) of the level's 4x4 grid.
    static Engine::Vec2 Cell(int column, int row) {
        return {-2.12f + 0.53f + 1.06f * static_cast<float>(column), 2.65f - 0.53f - 1.06f * static_cast<float>(row)};
    }
};

TEST_F(LevelWonReport, SignedInSendsTheGroupAndTheTotal) {
    service.SignInNow();
    log.Expect("Success report score to pathwell.easy");
    log.Expect("Success report score to pathwell.total_stars");
    WinTheFirstLevel();
    EXPECT_EQ(service.reports, (std::vector<Report>{{"pathwell.easy", 3}, {"pathwell.total_stars", 3}}));
}

TEST_F(LevelWonReport, TheGroupCountsEveryModesPackOfItsNumber) {
    // Stars won earlier: rotation pack 1 belongs to the easy group, standard pack 2 does not.
    game.Prefs().SetInt("RP1_level-4stars", 2);
    game.Prefs().SetInt("LP2_level-1stars", 1);
    service.SignInNow();
    log.Expect("Success report score to pathwell.easy");
    log.Expect("Success report score to pathwell.total_stars");
    WinTheFirstLevel();
    EXPECT_EQ(service.reports, (std::vector<Report>{{"pathwell.easy", 5}, {"pathwell.total_stars", 6}}));
}

TEST_F(LevelWonReport, NotSignedInSendsNothing) {
    WinTheFirstLevel();
    EXPECT_TRUE(service.reports.empty());
    EXPECT_EQ(game.Prefs().GetInt("LP1_level-2"), 1) << "the win is recorded all the same";
}

// Levels won before the player allowed the game service (or while it was out of reach) reach the
// boards at the next sign-in; a board the player has no stars on gets no entry.
TEST_F(LevelWonReport, SigningInSendsTheStarsWonBefore) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> stars;
        std::vector<Report> reports;
    };
    const Case cases[] = {
        {"no level won", {}, {}},
        {"easy levels of both modes and a hard one",
         {{"LP1_level-1stars", 3}, {"LP1_level-2stars", 2}, {"RP1_level-7stars", 1}, {"LP3_level-40stars", 3}},
         {{"pathwell.easy", 6}, {"pathwell.hard", 3}, {"pathwell.total_stars", 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.Prefs().DeleteAll();
        service.reports.clear();
        UITemplate::SocialFunctions::Reset();
        for (const auto& [key, value] : c.stars) game.Prefs().SetInt(key, value);
        Allow(true);
        service.SignInNow();
        log.Allow("Load save data ");
        log.Allow("Success report score to");
        UITemplate::SocialFunctions* facade = StartFacade(c.what);
        game.Frames(2);
        EXPECT_EQ(service.reports, c.reports);
        game.World().DestroyImmediate(facade->Owner());
    }
}

}  // namespace
