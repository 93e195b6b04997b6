/*
 * Turns level data into boards in a running game and checks that they are laid out right, can be
 * played, and are refused when the data is bad. The board tests load a fixture level, run frames,
 * and compare tiles, hit rectangles and camera with cell centres worked out from the level
 * geometry; two of them then swipe tiles until the goal is reached. Snapping, the camera shift and
 * the ball's placing are done by the first frame, so anything about the authored state must be
 * read or changed between loading and that frame. The file tests check the log, and those with a
 * level up also check that the earlier scene and the stored entries survive.
 */
#include "PuzzleFixture.h"

#include "levels/LevelGeometry.h"
#include "platform/app/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "puzzle/Ball.h"
#include "puzzle/BoardCells.h"
#include "puzzle/GameManager.h"
#include "puzzle/Tile.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using Engine::GameObject;
using Engine::Vec3;

// The world point of a cell's centre on a board of `geometry`.
Engine::Vec2 CellPoint(const Levels::LevelGeometry& geometry, int column, int row) {
    // The geometry gives centres relative to the origin of the tiles, so the two are added for a
    // world point. The sum is made before narrowing to float, which rounds only once.
    const auto origin = geometry.TilesOrigin();
    const auto centre = geometry.CellCentre({column, row});
    return Engine::Vec2{static_cast<float>(origin[0] + centre[0]), static_cast<float>(origin[1] + centre[1])};
}

// The tile standing at `point`, or null.
GameObject* TileStandingAt(Engine::World& world, Engine::Vec2 point) {
    // Positions are sums of floats, so they are compared with a margin. 0.01 is far below the
    // smallest pitch used here, about 0.39, so a neighbouring cell cannot match, and a tile still
    // sliding between two cells gives null.
    for (GameObject* tile : world.FindGameObjectsWithTag("Tile")) {
        const Vec3 p = tile->GetTransform().Position();
        if (std::fabs(p.x - point.x) < 0.01f && std::fabs(p.y - point.y) < 0.01f) return tile;
    }
    return nullptr;
}

class BoardLoading : public PuzzleFixture {};

TEST_F(BoardLoading, FourByFourGridGetsBackgroundsAndHitRectanglesOnExactCentres) {
    LoadFixture("needs_a_slide");
    GameObject* backgrounds = game.World().Find("Backgrounds");
    ASSERT_NE(backgrounds, nullptr);
    EXPECT_EQ(backgrounds->SiblingIndex(), 0) << "backgrounds draw first";
    EXPECT_EQ(backgrounds->Children().size(), 16u);
    for (GameObject* background : backgrounds->Children()) {
        EXPECT_EQ(background->GetComponent<Engine::SpriteRenderer>()->sortingOrder, -2);
    }
    const std::vector<GameObject*> rects = game.World().FindGameObjectsWithTag("BoardCollider");
    // Stops here on a wrong count, because the loops below index all sixteen.
    ASSERT_EQ(rects.size(), 16u);
    // Column by column, row by row: the first rectangle is 0.53 right of and below the origin.
    const Vec3 origin = game.World().Find("Tiles")->GetTransform().Position();
    // `i` is the column and `j` the row, and the tag search must return the rectangles in that
    // order. For i = 1 and j = 2 it is number 6, at 0.53 + 1.06 = 1.59 to the right and 0.53 +
    // 2.12 = 2.65 below the origin.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const GameObject* rect = rects[static_cast<size_t>(i * 4 + j)];
            const Vec3 p = rect->GetTransform().Position();
            EXPECT_NEAR(p.x - origin.x, 0.53f + 1.06f * static_cast<float>(i), 1e-4f);
            EXPECT_NEAR(p.y - origin.y, -0.53f - 1.06f * static_cast<float>(j), 1e-4f);
            EXPECT_FLOAT_EQ(p.z, 1.0f);
            const auto* box = rect->GetComponent<Engine::BoxCollider2D>();
            EXPECT_TRUE(box->isTrigger);
            // With a pitch of 1.06 this leaves 0.1 between neighbouring rectangles, so a point
            // cannot lie in two of them.
            EXPECT_NEAR(box->size.x, 0.96f, 1e-5f);
        }
    }
}

TEST_F(BoardLoading, SnapsAuthoredPositionsWithinTolerance) {
    // Loads without running a frame, because the first frame is what snaps the tiles.
    ASSERT_TRUE(game.LoadLevelFixture(*FixtureBoard("snapping")));
    // Before the first frame, place the block and the straight of row 0 off their cell centres.
    GameObject* tiles = game.World().Find("Tiles");
    GameObject* block = tiles->FindChild("Tile0");
    GameObject* straight = tiles->FindChild("Tile1");
    block->GetTransform().SetLocalPosition({0.9f, -0.2f, 0});
    // This is 0.67 from the first column's centre at 0.53 but only 0.39 from the second's at 1.59.
    // The tolerance for a pitch of 1.06 lies between 0.424 and 0.53, so only the second column can
    // take it. The block is off by 0.37 and 0.33 and stays with the first cell.
    straight->GetTransform().SetLocalPosition({1.2f, -0.53f, 0});
    game.Frames(1);
    EXPECT_EQ(block->GetTransform().LocalPosition(), (Vec3{0.53f, -0.53f, 0})) << "from (0.9, -0.2)";
    const Vec3 second = straight->GetTransform().LocalPosition();
    EXPECT_NEAR(second.x, 1.59f, 1e-5f) << "0.67 from the first column is too far: the second column takes it";
    EXPECT_NEAR(second.y, -0.53f, 1e-5f);
}

TEST_F(BoardLoading, EightByEightBoardKeepsEveryTileInItsCellAndPlays) {
    LoadFixture("eight_by_eight");
    // Where the level model puts each cell (pitch 0.56: one tile's side, 4 / 8, and the gap).
    const Levels::LevelGeometry geometry(8, 8);
    // Every point below is computed from this geometry, so a wrong pitch ends the test before it
    // causes misleading failures.
    ASSERT_NEAR(geometry.Pitch(), 0.56, 1e-9);
    const auto cell = [&](int column, int row) { return CellPoint(geometry, column, row); };
    // Searches the world again at each call, so it answers for the moment it is asked and follows
    // tiles that have moved.
    const auto tileAt = [&](int column, int row) { return TileStandingAt(game.World(), CellPoint(geometry, column, row)); };
    EXPECT_EQ(game.World().Find("Backgrounds")->Children().size(), 64u);
    // Cells, as column and row, where the fixture has a tile. The far corner is among them, where
    // an error in the pitch would have added up most.
    const std::pair<int, int> authored[] = {{0, 0}, {3, 0}, {1, 1}, {2, 1}, {0, 1}, {6, 6}, {7, 7}};
    for (const auto& [column, row] : authored) EXPECT_NE(tileAt(column, row), nullptr) << column << "," << row;

    // The pointers are taken before the swipes, so the later checks prove that this very tile
    // arrived and not just some tile.
    GameObject* first = tileAt(1, 1);
    GameObject* second = tileAt(2, 1);
    // Rows count downwards, so going from row 1 to row 0 is a swipe up. The frames after it give
    // the slide time to end.
    Swipe(cell(1, 1), cell(1, 0));
    game.Frames(10);
    EXPECT_EQ(tileAt(1, 0), first) << "slides one pitch";
    Swipe(cell(2, 1), cell(2, 0));
    game.Frames(10);
    EXPECT_EQ(tileAt(2, 0), second);
    // Only the two slides were made, so reaching the goal shows that they finished the path on a
    // board of this size.
    ASSERT_TRUE(game.FramesUntil([&] { return Manager().Result().goalAchieved; }, 120));
}

// The largest board a level file may have plays like any other, also while its tiles still grow
// in during the first second.
TEST_F(BoardLoading, TheLargestBoardPlaysFromItsFirstSecond) {
    StartFixture("twelve_by_twelve");
    const Levels::LevelGeometry geometry(Levels::Board::MAX_SIDE, Levels::Board::MAX_SIDE);
    const auto cell = [&](int column, int row) { return CellPoint(geometry, column, row); };
    const auto tileAt = [&](int column, int row) { return TileStandingAt(game.World(), CellPoint(geometry, column, row)); };
    EXPECT_EQ(game.World().Find("Backgrounds")->Children().size(), 144u);
    GameObject* first = tileAt(1, 1);
    GameObject* second = tileAt(2, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->GetComponent<Tile>()->randomTime = 0.1f;
    // Waits for a scale of at least 0.5, and the next check demands less than 1, so the swipe is
    // sure to fall while the tile is growing. If growing were already over, the test would stop
    // instead of passing without having tried the case.
    ASSERT_TRUE(game.FramesUntil([&] { return first->GetTransform().LocalScale().x >= 0.5f; }, 60));
    ASSERT_LT(first->GetTransform().LocalScale().x, 1.0f) << "still growing in";
    Swipe(cell(1, 1), cell(1, 0));
    game.Frames(10);
    EXPECT_EQ(tileAt(1, 0), first) << "slid while growing in";
    game.Frames(60);
    Swipe(cell(2, 1), cell(2, 0));
    game.Frames(10);
    EXPECT_EQ(tileAt(2, 0), second);
    ASSERT_TRUE(game.FramesUntil([&] { return Manager().Result().goalAchieved; }, 180));
}

// Below half a pitch, a position is within reach of at most one centre along each axis, so
// snapping cannot hesitate between two cells.
TEST(SnapTolerance, StaysBelowHalfAPitchAndIsAtMostSixTenths) {
    // World pitches: a roomy board, the shipped 4x4, 5x5 and 6x6 boards, 8x8 and 12x12.
    for (const float pitch : {1.5f, 1.06f, 0.86f, 0.7267f, 0.56f, 0.3933f}) {
        const float tolerance = BoardCells::SnapTolerance(pitch);
        EXPECT_LT(tolerance, pitch * 0.5f) << pitch;
        EXPECT_LE(tolerance, 0.6f) << pitch;
        // For a pitch of 1.06 the lower bound is 0.424, and half the pitch is 0.53. For 1.5 the
        // bound is already 0.6, the upper limit, so the tolerance has to be just that.
        EXPECT_GE(tolerance, std::min(0.6f, pitch * 0.4f)) << pitch << ": still forgiving";
    }
    EXPECT_FLOAT_EQ(BoardCells::SnapTolerance(1.5f), 0.6f) << "kept where the pitch allows";
}

TEST_F(BoardLoading, BallStandsOnTheStartTileAndTheCameraMovedOnce) {
    ASSERT_TRUE(game.LoadLevelFixture(*FixtureBoard("needs_a_slide")));
    // Read before the first frame, because that frame moves the camera and the authored place
    // could not be found afterwards.
    const Vec3 authoredCamera = Engine::Camera::Main()->GetTransform().Position();
    game.Frames(1);
    const Vec3 camera = Engine::Camera::Main()->GetTransform().Position();
    EXPECT_NEAR(camera.x - authoredCamera.x, 0.12f, 1e-5f);
    EXPECT_NEAR(camera.y - authoredCamera.y, -0.12f, 1e-5f);
    // Compared exactly, since the ball takes over the start tile's position and does not compute
    // its own.
    EXPECT_EQ(Manager().CurrentBoard().ball->GetTransform().Position(), Manager().CurrentBoard().startTile->GetTransform().Position());
    EXPECT_FALSE(TheBall().move);
}

TEST(CameraFit, CapturesTheBaseOnceAndWidensNarrowScreens) {
    struct Case {
        int width, height;
        float expectedFactor;  // orthographic size / (authored size + 0.4)
    };
    // The reference shape is 1080 by 1920, a height of 1.778 widths. 2160 / 1080 is 2, and 2 /
    // 1.778 gives 1.125; 1600 / 720 is 2.222 and gives 1.25. At 1440 by 1920 the screen is wider
    // than the reference, and the factor stays at 1 and does not shrink.
    const Case cases[] = {{1080, 1920, 1.0f}, {1080, 2160, 1.125f}, {1440, 1920, 1.0f}, {720, 1600, 1.25f}};
    for (const Case& c : cases) {
        // A new game for each size, so that each captures its base from the authored camera and
        // not from an earlier fit.
        TestSupport::GameHarness game(c.width, c.height);
        ASSERT_TRUE(game.LoadLevelFixture(*FixtureBoard("needs_a_slide")));
        game.Frames(1);
        EXPECT_NEAR(Engine::Camera::Main()->orthographicSize, (4.6f + 0.4f) * c.expectedFactor, 1e-4f)
            << c.width << "x" << c.height;
        // A second fit keeps the captured base.
        GameManager::instance->OnBeforeScreenshot(1080, 1920);
        // The fit must start from the authored 4.6 again: 4.6 + 0.4 = 5. Had it started from the
        // size already fitted for 720 by 1600, which is 6.25, the result would be 6.65.
        EXPECT_NEAR(Engine::Camera::Main()->orthographicSize, 5.0f, 1e-4f);
    }
}

TEST(LevelFiles, AMissingLevelFileIsRefusedAndThePreviousSceneComesBack) {
    TestSupport::GameHarness game;
    // A scene has to be up first, or there would be none to come back to.
    ASSERT_TRUE(game.Load("LevelTemplate"));
    TestSupport::LogGuard log;
    log.Expect("Missing content file \"levels/LP9_level-99.json\"");
    log.Expect("Scene could not be loaded: LP9_level-99");
    EXPECT_FALSE(game.Load("LP9_level-99"));
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "LevelTemplate");
    EXPECT_TRUE(game.Prefs().Entries().empty()) << "no progress entry is touched";
}

// The board component of a scene file holds only sizes the level model can build, so no cell
// loop or cell count can run away (a mapSize of 2^63-1 once overflowed the count).
TEST(LevelFiles, ABoardComponentBeyondTheLargestBoardIsRefused) {
    TestSupport::GameHarness game;
    const struct {
        const char* mapSize;
        const char* found;  // empty: loads
    } cases[] = {
        {"[12, 12]", ""},
        {"[1, 1]", ""},
        {"[0, 0]", "[0, 0]"},
        {"[-5, 10]", "[-5, 10]"},
        {"[13, 4]", "[13, 4]"},
        {"[4.5, 4]", "[4.5, 4]"},
        {"[9223372036854775807, 4]", "[9.22337e+18, 4]"},
    };
    for (const auto& c : cases) {
        // The size is pasted in as JSON text, so fractions and huge numbers reach the loader as a
        // file would bring them. 2^63-1 appears shortened to 9.22337e+18 in the message.
        const Engine::Json scene = Engine::Json::parse(std::string(R"({"format": 1, "objects": [{"name": "Tiles",
            "components": [{"component": "Board", "mapSize": )") + c.mapSize + "}]}]}");
        const bool valid = std::string(c.found).empty();
        TestSupport::LogGuard log;
        if (!valid) {
            log.Expect(std::string("scenes/bad.json: /objects/0/components/0/mapSize: expected whole numbers of cells from 1 to 12, found ") +
                       c.found);
        }
        // The scene is passed in already parsed, and the path serves to name it in the message.
        EXPECT_EQ(Engine::SceneLoader::LoadScene(game.World(), scene, "scenes/bad.json"), valid) << c.mapSize;
        // The accepted sizes leave objects behind, which must not be there when the next case
        // loads.
        game.World().DestroySceneObjects();
    }
}

// Hostile level files in the real game: each is refused by the level reader with one line naming
// the file and the fault, and the level that was up comes back and plays on.
TEST(LevelFiles, HostileLevelFilesAreRefusedAndTheLevelThatWasUpComesBack) {
    TestSupport::GameHarness game;
    // The broken levels are written into a temporary copy of the content, which must be filled
    // before the level is read from it.
    TestSupport::TempContent content;
    content.CopyShippedContent();
    const std::string file = "levels/LP1_level-2.json";
    const std::optional<std::string> shipped = Engine::Resources::LoadText(file);
    ASSERT_TRUE(shipped);
    // The ordered type keeps the members in the file's order, so a changed text differs from the
    // shipped level in the one value and otherwise only in white space.
    const nlohmann::ordered_json level = nlohmann::ordered_json::parse(*shipped);
    // Works on a fresh copy at each call, so the changes do not add up and each text has a single
    // reason to be refused. The pointer names the place the message is expected to name.
    const auto changed = [&](const char* pointer, const nlohmann::ordered_json& value) {
        nlohmann::ordered_json copy = level;
        copy[nlohmann::ordered_json::json_pointer(pointer)] = value;
        return copy.dump();
    };
    nlohmann::ordered_json noGoal = level;
    auto& tiles = noGoal["tiles"];
    // remove_if only moves the tiles to keep to the front; the erase then cuts off the rest. What
    // remains is the shipped level without its goal tiles.
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), [](const auto& tile) { return tile["isGoalTile"].template get<bool>(); }),
                tiles.end());
    // The message is only the part that must appear. For two tiles on one cell it stops after
    // "cell ", because which cell it is depends on the shipped level.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"a board of 3000 x 3000", changed("/board/mapSize", {3000, 3000}), "/board/mapSize: value [3000,3000] outside 1..12"},
        {"a map side of 2^63-1", changed("/board/mapSize", {INT64_MAX, 4}),
         "/board/mapSize: value [9223372036854775807,4] outside 1..12"},
        {"an empty map", changed("/board/mapSize", {0, 0}), "/board/mapSize: value [0,0] outside 1..12"},
        {"a cell far off the board", changed("/tiles/0/cell", {1000000, 0}), "/tiles/0/cell: value [1000000,0] outside 0..11"},
        {"a cell before the board", changed("/tiles/0/cell", {-1, -1}), "/tiles/0/cell: value [-1,-1] outside 0..11"},
        {"a 45 degree rotation", changed("/tiles/0/rotation", 45), "/tiles/0/rotation: expected 0, 90, 180 or 270, found 45"},
        {"two tiles on one cell", changed("/tiles/1/cell", level["tiles"][0]["cell"]), "/tiles/1/cell: cell "},
        {"no goal", noGoal.dump(), "/tiles: missing goal"},
        {"nested 100,000 deep", std::string(100'000, '[') + std::string(100'000, ']'), "/: not valid JSON (nested deeper than 8 levels)"},
    };
    // This level has to be up and running before the loop, since each refusal must bring it back.
    ASSERT_TRUE(game.Load("LP1_level-1"));
    game.Frames(60);
    // Taken after the first level has run for a while, so entries it stores on starting are
    // already included and only the refused loads could make a difference.
    const auto entriesBefore = game.Prefs().Entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the text of the previous case under the same name, so the load below has to
        // read the file anew each time.
        content.Write(file, c.text);
        TestSupport::LogGuard log;
        log.Expect(file + ": " + c.message);
        log.Expect("Scene could not be loaded: LP1_level-2");
        EXPECT_FALSE(game.Load("LP1_level-2"));
        // The reader's line and the scene's line, and nothing more, even for the text of 200,000
        // brackets.
        EXPECT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "LP1_level-1");
        // Runs the returned level for a while before looking at it, so a level that came back but
        // could not go on would show.
        game.Frames(60);
        EXPECT_FALSE(game.World().FindGameObjectsWithTag("Tile").empty()) << "the level is up again";
        EXPECT_NE(GameManager::instance, nullptr);
    }
    EXPECT_EQ(game.Prefs().Entries(), entriesBefore) << "no stored entry is touched";
}

}  // namespace
