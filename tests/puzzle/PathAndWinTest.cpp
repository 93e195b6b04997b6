/*
 * Plays boards to a win or a broken chain and checks what follows. A finished move starts the path
 * check; a complete chain fills the ball's waypoints and sets move, reaching the goal sets
 * goalAchieved, and about 1.2 seconds later the result dialog or the end scene appears. Progress
 * is read back from the preferences by key, such as LP1_level-2 for level 2 of pack 1.
 * ResultDialog wraps the win and the wait for the stars, and ResultPraise builds on it. The star
 * and unlock rules and the praise choice are also tested directly, without a game.
 */
#include "PuzzleFixture.h"

#include "levels/LevelName.h"
#include "platform/core/Time.h"
#include "puzzle/Ball.h"
#include "puzzle/ConnectionPoint.h"
#include "puzzle/GameManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/ui/Text.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/UiImage.h"
#include "puzzle/Compliment.h"
#include "puzzle/LevelCompletedDialog.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/LevelNavigation.h"
#include "puzzle/Tile.h"
#include "profile/ProgressRecords.h"

#include <algorithm>

namespace {

using Engine::GameObject;

class PathAndWin : public PuzzleFixture {
protected:
    bool Won() { return Manager().Result().goalAchieved; }
};

TEST_F(PathAndWin, StartTouchingTheGoalRollsOnePitchAndWins) {
    LoadFixture("start_touches_goal");
    game.Press(Cell(0, 2));  // any finished move runs the check: a swipe on a fixed tile will do
    game.Frames(1);
    game.Move(Cell(0, 1));
    ASSERT_TRUE(game.FramesUntil([&] { return TheBall().move; }, 10));
    // The ball rolled in the frame the path was found.
    const double started = Engine::Time::TimeSinceStart() - TestSupport::GameHarness::FRAME_TIME;
    // The start tile is not a waypoint, so a start that touches the goal gives one entry, the
    // goal. The size is asserted first because indexing an empty vector is undefined.
    ASSERT_EQ(TheBall().waypoints.size(), 1u);
    EXPECT_EQ(TheBall().waypoints[0].Get(), TileAt(1, 0));
    ASSERT_TRUE(game.FramesUntil([&] { return Won(); }, 60));
    // 1.06 / 6.0 is about 0.177 s; two frames of tolerance accept roughly 0.143 to 0.210 s.
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - started, 1.06 / 6.0, 2.0 / 60.0);
    EXPECT_EQ(game.Prefs().GetInt("LP1_level-2"), 1);
    EXPECT_TRUE(std::count(played.begin(), played.end(), "audio/goal.wav") == 1);
}

TEST_F(PathAndWin, CompletedChainListsItsTilesAndCollectsTheStarOnTheWay) {
    LoadFixture("needs_a_slide");
    Swipe(Cell(1, 1), Cell(1, 0));
    ASSERT_TRUE(game.FramesUntil([&] { return TheBall().move; }, 30));
    ASSERT_EQ(TheBall().waypoints.size(), 2u);
    EXPECT_EQ(TheBall().waypoints[0].Get(), TileAt(1, 0));
    EXPECT_EQ(TheBall().waypoints[1].Get(), TileAt(2, 0));
    ASSERT_TRUE(game.FramesUntil([&] { return Won(); }, 120));
    EXPECT_EQ(Manager().Result().stars, 1);
    EXPECT_EQ(game.Prefs().GetInt("LP1_level-1stars"), 1);
    EXPECT_EQ(game.Prefs().GetInt("LP_level_pack_1stars"), 1);
}

TEST_F(PathAndWin, AStandardWinCountsInItsPacksStatisticsTimedFromTheLevelsStart) {
    std::optional<Levels::Level> level = FixtureBoard("start_touches_goal");
    ASSERT_TRUE(level);
    level->pack = 2;
    level->level = 7;
    // Built after pack and level are set, since the name is formatted from them; otherwise name
    // and numbers would describe different levels.
    level->name = Levels::FormatLevelName({level->mode, level->pack, level->level});
    ASSERT_TRUE(game.LoadLevelFixture(*level));
    const double began = Engine::Time::TimeSinceStart();
    game.Frames(90);  // the player looks at the board for a while
    game.Press(Cell(0, 2));
    game.Frames(1);
    game.Move(Cell(0, 1));
    ASSERT_TRUE(game.FramesUntil([&] { return Won(); }, 120));
    const double seconds = Engine::Time::TimeSinceStart() - began;
    EXPECT_EQ(game.Prefs().GetInt("Completed_MEDIUM"), 7) << "pack 2 is the second group";
    // The average is weighted by the counter (the highest level number won), not by the wins.
    EXPECT_NEAR(game.Prefs().GetFloat("AverageTime_MEDIUM"), seconds / 7.0, 2.0 / 60.0 / 7.0);
    EXPECT_FALSE(game.Prefs().HasKey("Completed_EASY"));
}

TEST_F(PathAndWin, ARotationWinLeavesTheGroupStatisticsAlone) {
    LoadFixture("start_touches_goal");
    // Set after loading so that it is the mode in force when Record runs; Record is then called
    // directly, without a ball reaching the goal.
    LevelNavigation::levelMode = "RP";  // the groups are the standard mode's packs
    Manager().Result().Record();
    EXPECT_EQ(game.Prefs().GetInt("RP1_level-2"), 1) << "the win itself is recorded";
    EXPECT_FALSE(game.Prefs().HasKey("Completed_EASY"));
    EXPECT_FALSE(game.Prefs().HasKey("AverageTime_EASY"));
}

TEST_F(PathAndWin, DanglingEndBreaksTheChainAndPlayGoesOn) {
    LoadFixture("dangling_end");
    Swipe(Cell(1, 2), Cell(1, 1));
    game.Frames(10);
    EXPECT_FALSE(TheBall().move);
    EXPECT_TRUE(TheBall().waypoints.empty());
    EXPECT_FALSE(Manager().Walk().Checking());
    Swipe(Cell(1, 1), Cell(1, 2));
    game.Frames(10);
    EXPECT_NE(TileAt(1, 2), nullptr) << "further moves are accepted";
}

TEST_F(PathAndWin, TwoOfThreeStarsOnTheRouteCountTwoAndOffPathTilesFall) {
    LoadFixture("two_of_three_stars");
    GameObject* offPath = TileAt(2, 3);
    Swipe(Cell(2, 2), Cell(2, 1));
    ASSERT_TRUE(game.FramesUntil([&] { return Won(); }, 120));
    EXPECT_EQ(Manager().Result().stars, 2);
    GameObject* start = TileAt(0, 1);
    const Engine::Vec3 offPathStart = offPath->GetTransform().Position();
    game.Frames(180);
    const Engine::Vec3 fallen = offPath->GetTransform().Position();
    EXPECT_LT(fallen.y, offPathStart.y - 2.0f) << "off the path: falls";
    EXPECT_LT(fallen.x, offPathStart.x) << "right of x = 0: thrown to the left";
    EXPECT_EQ(TileAt(0, 1), start) << "the path stays";
    EXPECT_NE(TileAt(3, 1), nullptr);
    EXPECT_NE(TileAt(2, 1), nullptr);
    EXPECT_EQ(Manager().Result().stars, 2) << "stars touched after the goal do not count";
}

TEST_F(PathAndWin, ATileWalkedEarlierThenMovedOffThePathFallsAfterTheWin) {
    LoadFixture("stale_connection");
    GameObject* curve = TileAt(1, 1);
    GameObject* straight = TileAt(1, 2);
    // Turned upright, the straight meets the curve: the walk passes the curve, then stops.
    Tap(Cell(1, 2));
    game.Frames(10);
    // A ball already rolling here would mean the board was solved too early, and the later moves
    // would prove nothing.
    ASSERT_FALSE(TheBall().move);
    // The curve leaves the path's first cell and the straight, turned back, takes it.
    Swipe(Cell(1, 1), Cell(1, 0));
    game.Frames(10);
    Tap(Cell(1, 2));
    game.Frames(10);
    Swipe(Cell(1, 2), Cell(1, 1));
    // The curve was passed by the earlier, broken walk and now lies at (1, 0). Which tiles fall
    // has to depend on the winning chain alone, because a mark left by that first walk would hold
    // the curve in place.
    ASSERT_TRUE(game.FramesUntil([&] { return Won(); }, 120));
    ASSERT_EQ(TheBall().waypoints.size(), 2u);
    EXPECT_EQ(TheBall().waypoints[0].Get(), straight);

    const Engine::Vec3 before = curve->GetTransform().Position();
    game.Frames(180);
    EXPECT_LT(curve->GetTransform().Position().y, before.y - 2.0f) << "off the path: falls";
    EXPECT_EQ(TileAt(1, 1), straight) << "the path stays";
}

TEST_F(PathAndWin, LastLevelOfAPackLoadsTheEndGameSceneAfterTheDelay) {
    ASSERT_TRUE(game.LoadLevelFixture(*FixtureBoard("start_touches_goal")));
    // 40 is the last level of a pack in LP mode, so the win that follows must complete pack 1 and
    // unlock pack 2. It is changed after loading, as the fixture carries its own level number.
    game.World().FindObjectOfType<LevelLoader>()->level = 40;
    bool endGameBuilt = false;
    // The builder answers for just this scene name, creates a single object and raises the flag,
    // so the wait below sees the scene change itself.
    game.Scenes().AddBuilder([](const std::string& name) { return name == "EndGameScene"; },
                             [&](Engine::World& world, const std::string&) {
                                 world.CreateObject("EndGame");
                                 endGameBuilt = true;
                                 return true;
                             });
    game.Frames(60);
    Swipe(Cell(0, 2), Cell(0, 1));
    // The null test comes first: Won() is not evaluated while no manager instance exists.
    ASSERT_TRUE(game.FramesUntil([&] { return GameManager::instance && Won(); }, 60));
    const double won = Engine::Time::TimeSinceStart();
    ASSERT_TRUE(game.FramesUntil([&] { return endGameBuilt; }, 120));
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - won, 1.2, 3.0 / 60.0);
    EXPECT_EQ(game.Prefs().GetInt("LP_level_pack_1completed"), 1);
    EXPECT_EQ(game.Prefs().GetInt("LP_level_pack_2"), 1);
}

TEST_F(PathAndWin, ACycleOfConnectionRecordsEndsTheWalkAsABrokenChain) {
    LoadFixture("dangling_end");
    GameObject* start = TileAt(0, 0);
    GameObject* first = TileAt(1, 0);
    GameObject* second = TileAt(1, 2);
    // Writes connectedTile by hand instead of through moves on the board, so that the records can
    // contradict the positions of the tiles.
    auto link = [](GameObject* tile, const char* point, GameObject* to) {
        tile->FindChild(point)->GetComponent<ConnectionPoint>()->connectedTile = to;
    };
    // Inconsistent records: start -> first -> second -> start -> ...
    link(start, "connection_point_1", first);
    link(first, "connection_point_1", start);
    link(first, "connection_point_2", second);
    link(second, "connection_point_1", first);
    link(second, "connection_point_2", start);
    // Both ends are flagged as connected so that the walk is not stopped by an open end and really
    // follows the links round; without an end condition for repeats it would never return.
    for (GameObject* tile : {start, first, second}) {
        tile->GetComponent<Tile>()->p1Connected = true;
        tile->GetComponent<Tile>()->p2Connected = true;
    }
    Manager().Walk().Check(Manager().CurrentBoard(), false);
    EXPECT_FALSE(TheBall().move);
    EXPECT_TRUE(TheBall().waypoints.empty());
    EXPECT_FALSE(Manager().Walk().Checking());
}

TEST(ProgressRecords, SolvedLevelsUpdateStarsUnlocksAndCompletion) {
    struct Case {
        const char* name;
        const char* mode;
        int pack, level, stars, maxLevels, maxPacks;
        // Stored before the call; expected is read afterwards. An expected 0 means the key was not
        // set to 1, as for level 41 when a pack has 40 levels.
        std::vector<std::pair<std::string, int>> before;
        std::vector<std::pair<std::string, int>> expected;
    };
    const std::vector<Case> cases = {
        {"first win with 2 stars", "LP", 1, 5, 2, 40, 4, {},
         {{"LP1_level-5stars", 2}, {"LP_level_pack_1stars", 2}, {"LP1_level-6", 1}}},
        {"better replay adds the difference", "LP", 1, 5, 3, 40, 4,
         {{"LP1_level-5stars", 2}, {"LP_level_pack_1stars", 7}},
         {{"LP1_level-5stars", 3}, {"LP_level_pack_1stars", 8}, {"LP1_level-6", 1}}},
        {"worse replay changes no stars but unlocks again", "LP", 1, 5, 1, 40, 4,
         {{"LP1_level-5stars", 2}, {"LP_level_pack_1stars", 7}},
         {{"LP1_level-5stars", 2}, {"LP_level_pack_1stars", 7}, {"LP1_level-6", 1}}},
        {"last level of pack 1", "LP", 1, 40, 3, 40, 4, {},
         {{"LP_level_pack_1completed", 1}, {"LP_level_pack_2", 1}, {"LP1_level-41", 0}}},
        {"last level of the last pack unlocks nothing", "LP", 4, 40, 3, 40, 4, {},
         {{"LP_level_pack_4completed", 1}, {"LP_level_pack_5", 0}}},
        {"rotation pack 1 unlocks rotation pack 2", "RP", 1, 20, 1, 20, 2, {},
         {{"RP_level_pack_1completed", 1}, {"RP_level_pack_2", 1}, {"LP_level_pack_2", 0}}},
    };
    for (const Case& c : cases) {
        Engine::MemoryPreferences store;
        for (const auto& [key, value] : c.before) store.SetInt(key, value);
        // Only an improvement adds to the pack total: 3 stars after 2 take it from 7 to 8, while 1
        // star after 2 leaves it at 7. The next level is unlocked in both cases.
        ProgressRecords::RecordSolvedLevel(store, c.mode, c.pack, c.level, c.stars, c.maxLevels, c.maxPacks);
        for (const auto& [key, value] : c.expected) EXPECT_EQ(store.GetInt(key), value) << c.name << ": " << key;
    }
}

}  // namespace

namespace {

class ResultDialog : public PuzzleFixture {
protected:
    // Wins the fixture `name` with the swipe given and returns once the dialog has lit its stars.
    void WinAndWait(const std::string& name, Engine::Vec2 from, Engine::Vec2 to) {
        LoadFixture(name);
        SwipeAndWait(from, to);
    }
    // Makes the winning swipe on the level loaded and returns once the dialog has lit its stars.
    void SwipeAndWait(Engine::Vec2 from, Engine::Vec2 to) {
        Swipe(from, to);
        // ASSERT needs a void function and returns from this helper only, so after a failed wait
        // the calling test still goes on to its own checks.
        ASSERT_TRUE(game.FramesUntil([&] { return GameManager::instance->Result().goalAchieved; }, 120));
        const double won = Engine::Time::TimeSinceStart();
        ASSERT_TRUE(game.FramesUntil([&] { return Dialog()->ActiveSelf(); }, 120));
        EXPECT_NEAR(Engine::Time::TimeSinceStart() - won, 1.2, 3.0 / 60.0);
        // The stars light in sequence after the dialog appears; pictures and star sounds read
        // sooner could show half of it.
        game.Frames(150);
    }
    // Asks the static instance on each call, so it follows a reload instead of keeping a dialog
    // from the board loaded before.
    Engine::GameObject* Dialog() { return GameManager::instance->Result().Dialog(); }
    // Gives three entries in tag order, ui-star-1 to ui-star-3. A star that is not found becomes
    // "missing", so the comparison fails readably instead of dereferencing null.
    std::vector<std::string> StarPictures() {
        std::vector<std::string> pictures;
        for (int i = 1; i <= 3; ++i) {
            Engine::GameObject* star = game.World().FindWithTag("ui-star-" + std::to_string(i));
            pictures.push_back(star ? star->GetComponent<Engine::UiImage>()->sprite.path : "missing");
        }
        return pictures;
    }
    int Count(const std::string& clip) const { return static_cast<int>(std::count(played.begin(), played.end(), clip)); }
};

TEST_F(ResultDialog, IsHiddenUntilTheWinThenLightsOneStarPerCollectedStarOnce) {
    LoadFixture("two_of_three_stars");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->ActiveSelf());
    WinAndWait("two_of_three_stars", Cell(2, 2), Cell(2, 1));
    EXPECT_EQ(StarPictures(), (std::vector<std::string>{"art/star.svg", "art/star.svg", "art/star_empty.svg"}));
    EXPECT_EQ(Count("audio/star1.wav"), 1);
    EXPECT_EQ(Count("audio/star2.wav"), 1);
    EXPECT_EQ(Count("audio/star3.wav"), 0);
    game.Frames(120);
    EXPECT_EQ(Count("audio/star1.wav"), 1) << "the ball asks every frame; the sequence does not restart";
}

TEST_F(ResultDialog, AWinWithoutStarsLightsNothingAndAFourthStarIsNeverAskedFor) {
    WinAndWait("start_touches_goal", Cell(0, 2), Cell(0, 1));
    EXPECT_EQ(StarPictures(), (std::vector<std::string>{"art/star_empty.svg", "art/star_empty.svg", "art/star_empty.svg"}));
    EXPECT_EQ(Count("audio/star1.wav"), 0);

    auto* dialog = Dialog()->GetComponent<LevelCompletedDialog>();
    // The win had no stars, so all three lit pictures come from this call: 4 is cut to 3, and the
    // third star sounds once.
    dialog->ShowStars(4);
    game.Frames(200);
    EXPECT_EQ(StarPictures(), (std::vector<std::string>{"art/star.svg", "art/star.svg", "art/star.svg"}));
    EXPECT_EQ(Count("audio/star3.wav"), 1);
}

// The middle star of the dialog hides a reward: six quick taps burst a shower of 30 particles.
TEST_F(ResultDialog, SixQuickTapsOnTheMiddleStarBurstItsParticles) {
    WinAndWait("two_of_three_stars", Cell(2, 2), Cell(2, 1));
    Engine::GameObject* star = game.World().FindWithTag("ui-star-2");
    ASSERT_NE(star, nullptr);
    const Engine::ParticleSystem* burst = star->FindChild("Burst")->GetComponent<Engine::ParticleSystem>();
    for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(game.Tap(*star));
    game.Frames(20);
    EXPECT_TRUE(burst->Particles().empty()) << "five taps keep the secret";
    game.Frames(120);  // every remembered tap forgotten
    // Six fresh taps are needed here; without the pause the five remembered ones plus one would
    // already make the burst.
    for (int tap = 0; tap < 6; ++tap) ASSERT_TRUE(game.Tap(*star));
    EXPECT_TRUE(game.FramesUntil([&] { return burst->Particles().size() == 30; }, 30));
}

struct PraiseCase {
    const char* name;
    const char* level;  // a fixture, or a shipped level scene when `shipped`
    bool shipped;
    // Kept as numbers and turned into points by Cell inside the test, because the cases are built
    // before a fixture object exists.
    int from[2];  // the winning swipe, from cell (column, row) to cell
    int to[2];
    int stars;
    const char* praiseId;
    const char* praiseText;  // in English, the language of the test run
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PraiseCase; without it a failing case would be printed as raw bytes.
void PrintTo(const PraiseCase& c, std::ostream* out) { *out << c.name; }

// ResultDialog is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ResultPraise : public ResultDialog, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(ResultPraise, MatchesTheStarsOfTheWin) {
    const PraiseCase& c = GetParam();
    // A shipped scene is loaded by name and goes straight to SwipeAndWait, because WinAndWait
    // would look the name up among the fixtures.
    if (c.shipped) {
        ASSERT_TRUE(game.Load(c.level));
        game.Frames(60);
        SwipeAndWait(Cell(c.from[0], c.from[1]), Cell(c.to[0], c.to[1]));
    } else {
        WinAndWait(c.level, Cell(c.from[0], c.from[1]), Cell(c.to[0], c.to[1]));
    }
    ASSERT_EQ(Manager().Result().stars, c.stars);
    Engine::GameObject* praise = Dialog()->FindChild("Card/Praise");
    ASSERT_NE(praise, nullptr);
    EXPECT_TRUE(praise->ActiveInHierarchy());
    EXPECT_EQ(praise->GetComponent<MultiLanguage::MultiLanguageText>()->TranslateId(), c.praiseId);
    EXPECT_EQ(praise->GetComponent<Engine::Text>()->text, c.praiseText);
}

// The cases cover 0 to 3 stars. The last argument supplies the test name suffix, which GoogleTest
// requires to be unique and free of spaces, hence NoStar or TwoStars.
INSTANTIATE_TEST_SUITE_P(
    Wins, ResultPraise,
    ::testing::Values(
        PraiseCase{"NoStar", "start_touches_goal", false, {0, 2}, {0, 1}, 0, "None", "Nice!"},
        PraiseCase{"OneStar", "needs_a_slide", false, {1, 1}, {1, 0}, 1, "Welldone", "Well done!"},
        PraiseCase{"TwoStars", "two_of_three_stars", false, {2, 2}, {2, 1}, 2, "Good", "Great job!"},
        // The first shipped level has the fixtures' 4x4 grid: its vertical straight slid one
        // cell left completes the track over all three stars.
        PraiseCase{"ThreeStars", "LP1_level-1", true, {3, 1}, {2, 1}, 3, "Amazing", "Amazing!"}),
    [](const ::testing::TestParamInfo<PraiseCase>& praise) { return std::string(praise.param.name); });

TEST(Compliment, ForStarsRisesWithTheStarsAndTreatsMoreThanThreeAsThree) {
    // Both ends are clamped: -1 gives None like 0, and 5 gives Amazing like 3.
    const std::pair<int, Compliment::Type> cases[] = {{-1, Compliment::Type::None},     {0, Compliment::Type::None},
                                                      {1, Compliment::Type::Welldone},  {2, Compliment::Type::Good},
                                                      {3, Compliment::Type::Amazing},   {5, Compliment::Type::Amazing}};
    for (const auto& [stars, type] : cases) EXPECT_EQ(Compliment::ForStars(stars), type) << stars << " stars";
}

}  // namespace
