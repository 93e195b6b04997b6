// Level files: a written level reads back equal and rewrites to the same bytes; bad files are
// refused with one error line naming the file, the JSON path and the problem.
#include "levels/BoardText.h"
#include "levels/LevelFile.h"

#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Levels {
namespace {

// The valid level that the tests below start from and then change in one place. The name has to
// agree with mode, pack and level, since the reader works out the expected name from those three
// and refuses another.
Level SmallLevel() {
    Level level;
    level.name = "LP1_level-7";
    level.mode = "LP";
    level.pack = 1;
    level.level = 7;
    level.seed = 107;
    level.minimalMoves = 2;
    // Tiles are written row by row with the dots left out, and the bad-file cases address them by
    // that index: 0 is the start, 1 the curve, 2 the goal, 3 the block and 4 the straight. Moving
    // a piece here means changing their paths too.
    level.board = BoardFromText(
        "S0 .  C3r* G3\n"
        "#  I0 C1   C2f\n"
        ".  I1f* #  I1*");
    level.hints = {{{0, 0}, PieceKind::Start, 0}, {{1, 0}, PieceKind::Straight, 0}, {{2, 0}, PieceKind::Curve, 270}};
    return level;
}

// Comparing levels shows that no field is lost; comparing the rewritten text also covers member
// order and number formatting, which equal levels would not reveal.
TEST(LevelFile, RoundTripKeepsEveryFieldAndEveryByte) {
    const Level level = SmallLevel();
    const std::string text = LevelToJsonText(level);
    const LevelReadResult read = LevelFromJsonText(text, "LP1_level-7.json");
    // The level is dereferenced below, so a refused text has to end the test here, with the
    // reader's error as the message.
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(*read.level, level) << BoardToText(read.level->board);
    EXPECT_EQ(LevelToJsonText(*read.level), text);
}

TEST(LevelFile, WritesTheGeometryTheGameLoads) {
    Level level = SmallLevel();
    level.board = BoardFromText("S0 I0 I0 I0 G0\n. . . . .\n. . . . .\n. . . . .\n. . . . .");
    const auto json = nlohmann::json::parse(LevelToJsonText(level));
    // Five columns give 4.0 / 5 + 0.06 = 0.86, and the tile size expected below is a hundred times
    // that.
    const double pitch = 4.0 / 5 + 0.06;
    EXPECT_EQ(json["board"]["tileSize"][0].get<double>(), 86.0);
    EXPECT_EQ(json["board"]["gridSize"], nlohmann::json::array({4, 4}));
    // The origin is the left edge of a board centred on x = 0: -0.86 * 5 / 2 = -2.15. Tile
    // positions are relative to it, so column 1 has its centre at 0.86 * 1.5 = 1.29, and y falls
    // as rows go down.
    EXPECT_NEAR(json["tilesOrigin"][0].get<double>(), -pitch * 5 / 2, 1e-9);
    const nlohmann::json& tile = json["tiles"][1];
    EXPECT_EQ(tile["cell"], nlohmann::json::array({1, 0}));
    EXPECT_NEAR(tile["position"][0].get<double>(), pitch * 1.5, 1e-9);
    EXPECT_NEAR(tile["position"][1].get<double>(), -pitch * 0.5, 1e-9);
    // The points lie 0.4 from the centre, half of the 0.8 tile without the 0.06 gap. A straight
    // has two of them, the start only the one on its open side.
    EXPECT_EQ(tile["connectionPoints"], nlohmann::json::parse("[[-0.4,0],[0.4,0]]"));
    EXPECT_EQ(json["tiles"][0]["connectionPoints"], nlohmann::json::parse("[[0.4,0]]"));
    // The game finds a tile's row as floor((y + originY) / pitch) with y = originY + local y:
    // every row must come out one apart and far from a floor boundary.
    const double originY = json["tilesOrigin"][1].get<double>();
    // With an originY of 2.15, row 0 gives (2.15 - 0.43 + 2.15) / 0.86 = 4.5 and row 4 gives 0.5.
    // A fraction near one half leaves room for rounding on both sides before floor would pick a
    // neighbouring row.
    for (int row = 0; row < 5; ++row) {
        const double value = (originY - pitch * (row + 0.5) + originY) / pitch;
        const double fraction = value - std::floor(value);
        EXPECT_NEAR(fraction, 0.5, 0.1) << "row " << row;
    }
    // The camera, after the game's (+0.12, -0.12) shift, looks at the board's centre.
    EXPECT_NEAR(json["camera"]["position"][0].get<double>() + 0.12, 0.0, 1e-9);
    EXPECT_NEAR(json["camera"]["position"][1].get<double>() - 0.12, originY - pitch * 2.5, 1e-3);
}

// The writer puts out such a board without complaint, so the refusal has to come from the reader.
TEST(LevelFile, RefusesASecondStartOrGoal) {
    const std::pair<const char*, const char*> cases[] = {{"S0 S0 G0", "more than one start tile"},
                                                         {"S0 G0 G0", "more than one goal tile"}};
    for (const auto& [board, problem] : cases) {
        // The hints of the small level use cells [0,0] to [2,0], which a single row of three still
        // holds, so they add no error of their own.
        Level level = SmallLevel();
        level.board = BoardFromText(board);
        TestSupport::LogGuard log;
        log.Expect(std::string("two.json: /tiles: ") + problem);
        EXPECT_FALSE(LevelFromJsonText(LevelToJsonText(level), "two.json").level) << board;
    }
}

struct BadFileCase {
    const char* name;
    const char* path;     // JSON pointer of the member to change ("" replaces the whole text)
    const char* value;    // the new value as JSON text; "" removes the member
    const char* message;  // expected in the error after "<file>: "
};

// Numbers are checked in two stages. A cell must first lie in 0..11 and then on this 4 by 3 board,
// so [7,0] passes the first stage and fails the second; likewise rotation 45 is in range but no
// quarter turn. The range has to be tested before narrowing: 4294967296 would become 0 in a 32-bit
// int and 4294967297 would become 1. The largest unsigned value has to be compared as unsigned,
// since it would read as -1 when signed.
const BadFileCase BAD_FILE_CASES[] = {
    {"not JSON", "", "{\"format\": 1,", "bad.json: /: not valid JSON"},
    {"not an object", "", "[1, 2]", "bad.json: /: expected an object"},
    {"missing start", "/tiles/0", "", "bad.json: /tiles: missing start"},
    {"unknown piece", "/tiles/2/piece", "\"zigzag\"", "bad.json: /tiles/2/piece: unknown piece \"zigzag\""},
    {"rotation as text", "/tiles/1/rotation", "\"90\"", "bad.json: /tiles/1/rotation: expected an integer"},
    {"odd rotation", "/tiles/1/rotation", "45", "bad.json: /tiles/1/rotation: expected 0, 90, 180 or 270"},
    {"flag as number", "/tiles/3/isFixed", "1", "bad.json: /tiles/3/isFixed: expected true or false"},
    {"missing goal", "/tiles/2", "", "bad.json: /tiles: missing goal"},
    {"start flag on a curve", "/tiles/1/isStartTile", "true", "bad.json: /tiles/1/isStartTile: must be set exactly on the start piece"},
    {"solid straight", "/tiles/4/isSolid", "true", "bad.json: /tiles/4/isSolid: must be set exactly on block pieces"},
    {"missing flag", "/tiles/3/isRotatable", "", "bad.json: /tiles/3/isRotatable: missing"},
    {"tiles not an array", "/tiles", "{}", "bad.json: /tiles: expected an array"},
    {"cell off the board", "/tiles/4/cell", "[7, 0]", "bad.json: /tiles/4/cell: cell [7,0] lies outside the board"},
    {"two tiles on one cell", "/tiles/4/cell", "[0, 0]", "bad.json: /tiles/4/cell: cell [0,0] holds two tiles"},
    {"unknown mode", "/mode", "\"XP\"", "bad.json: /mode: expected \"LP\" or \"RP\""},
    {"pack beyond the mode's packs", "/pack", "5", "bad.json: /pack: value 5 outside 1..4"},
    {"level beyond the pack", "/level", "41", "bad.json: /level: value 41 outside 1..40"},
    {"name of another level", "/name", "\"LP1_level-8\"", "bad.json: /name: expected \"LP1_level-7\""},
    {"camera colour by name", "/cameraColor", "\"blue\"", "bad.json: /cameraColor: expected a colour \"#RRGGBB\""},
    {"newer format", "/format", "2", "bad.json: /format: unsupported format 2"},
    {"map size of strings", "/board/mapSize", "[\"4\", 4]", "bad.json: /board/mapSize: expected two integers"},
    {"hint piece unknown", "/hints/1/piece", "\"loop\"", "bad.json: /hints/1/piece: unknown piece \"loop\""},
    {"cell far off the board", "/tiles/4/cell", "[1000000, 0]", "bad.json: /tiles/4/cell: value [1000000,0] outside 0..11"},
    {"cell before the board", "/tiles/4/cell", "[-1, -1]", "bad.json: /tiles/4/cell: value [-1,-1] outside 0..11"},
    {"cell that wraps to [0, 0] as an int", "/tiles/4/cell", "[4294967296, 0]", "bad.json: /tiles/4/cell: value [4294967296,0] outside 0..11"},
    {"hint cell off the board", "/hints/0/cell", "[3, 5]", "bad.json: /hints/0/cell: cell [3,5] lies outside the board"},
    {"empty map", "/board/mapSize", "[0, 0]", "bad.json: /board/mapSize: value [0,0] outside 1..12"},
    {"negative map side", "/board/mapSize", "[-5, 10]", "bad.json: /board/mapSize: value [-5,10] outside 1..12"},
    {"map one beyond the largest board", "/board/mapSize", "[13, 3]", "bad.json: /board/mapSize: value [13,3] outside 1..12"},
    {"map of nine million cells", "/board/mapSize", "[3000, 3000]", "bad.json: /board/mapSize: value [3000,3000] outside 1..12"},
    {"map of the largest integers", "/board/mapSize", "[9223372036854775807, 9223372036854775807]",
     "bad.json: /board/mapSize: value [9223372036854775807,9223372036854775807] outside 1..12"},
    {"map side that narrows to 1", "/board/mapSize", "[4294967297, 3]", "bad.json: /board/mapSize: value [4294967297,3] outside 1..12"},
    {"map side as a fraction", "/board/mapSize", "[4.5, 3]", "bad.json: /board/mapSize: expected two integers"},
    {"rotation beyond a turn", "/tiles/1/rotation", "360", "bad.json: /tiles/1/rotation: value 360 outside 0..359"},
    {"rotation of the largest integer", "/tiles/1/rotation", "18446744073709551615",
     "bad.json: /tiles/1/rotation: value 18446744073709551615 outside 0..359"},
    {"seed beyond a signed integer", "/seed", "18446744073709551615", "bad.json: /seed: value 18446744073709551615 outside 0..9223372036854775807"},
};

// The last part of a pointer is text, while an array element is erased by number, hence the
// conversion. Later elements move down: without "/tiles/0" the goal is tile 1. The pointer must
// not be the root, which has no last part.
void RemoveMember(nlohmann::ordered_json& json, const nlohmann::ordered_json::json_pointer& pointer) {
    nlohmann::ordered_json& parent = json[pointer.parent_pointer()];
    if (parent.is_array()) parent.erase(static_cast<size_t>(std::stoul(pointer.back())));
    else parent.erase(pointer.back());
}

class BadFiles : public ::testing::TestWithParam<BadFileCase> {};

// Makes one change to the written small level and reads the result. For "/tiles/1/rotation" with
// "45", only the curve's rotation differs from a good file, so the error has to name that path.
TEST_P(BadFiles, AreRefusedWithFileAndPath) {
    const BadFileCase& c = GetParam();
    std::string text = c.value;
    // Without a path the value is the whole text. It must not go through the parser here, because
    // one such case is deliberately not JSON.
    if (std::string(c.path).size() > 0) {
        // The ordered variant keeps members as the writer put them; the plain one would sort them
        // by key.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(LevelToJsonText(SmallLevel()));
        const nlohmann::ordered_json::json_pointer pointer(c.path);
        if (std::string(c.value).empty()) RemoveMember(json, pointer);
        else json[pointer] = nlohmann::ordered_json::parse(c.value);
        text = json.dump();
    }
    TestSupport::LogGuard log;
    // The same message is wanted twice, as a log line and in the returned error, and the log
    // expectation has to stand before the read that produces it.
    log.Expect(c.message);
    const LevelReadResult read = LevelFromJsonText(text, "bad.json");
    EXPECT_FALSE(read.level) << c.name;
    EXPECT_NE(read.error.find(c.message), std::string::npos) << c.name << ": " << read.error;
}

// Texts the JSON tree cannot express or that are too large: each is refused before it is walked.
TEST(LevelFile, RefusesTextsBeyondTheReadersLimits) {
    // The number is changed in the text because 1e400 is beyond the largest double, about 1.8e308,
    // and so cannot be set in a parsed tree.
    std::string outOfRange = LevelToJsonText(SmallLevel());
    const std::string moves = "\"minimalMoves\": 2";
    // The search depends on the writer's spacing after the colon. If that changes, the test stops
    // here instead of calling replace with an invalid position.
    ASSERT_NE(outOfRange.find(moves), std::string::npos);
    outOfRange.replace(outOfRange.find(moves), moves.size(), "\"minimalMoves\": 1e400");
    // The object plus eight arrays makes nine levels, one over the limit. Trailing spaces are
    // valid JSON, so the padded level can be refused for its size alone; its message leaves out
    // the byte count in front, which depends on the level's text.
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"a number beyond a double", outOfRange, "bad.json: /: not valid JSON (a number beyond the range of a double)"},
        {"nested 100,000 deep", std::string(100'000, '[') + std::string(100'000, ']'),
         "bad.json: /: not valid JSON (nested deeper than 8 levels)"},
        {"nested one level too deep", "{\"format\": [[[[[[[[1]]]]]]]]}", "bad.json: /: not valid JSON (nested deeper than 8 levels)"},
        {"a valid level padded beyond the size limit", LevelToJsonText(SmallLevel()) + std::string(MAX_LEVEL_FILE_BYTES, ' '),
         "bytes, more than the 262144 a level file may have"},
    };
    for (const auto& c : cases) {
        TestSupport::LogGuard log;
        log.Expect(c.message);
        const LevelReadResult read = LevelFromJsonText(c.text, "bad.json");
        EXPECT_FALSE(read.level) << c.name;
        EXPECT_NE(read.error.find(c.message), std::string::npos) << c.name << ": " << read.error;
    }
}

// Test names may hold only letters, digits and underscores, so "tiles not an array" becomes
// "tiles_not_an_array". They must also be unique, so two case names may not differ in punctuation
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, BadFiles, ::testing::ValuesIn(BAD_FILE_CASES), [](const ::testing::TestParamInfo<BadFileCase>& param) {
    std::string name = param.param.name;
    for (char& ch : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

}  // namespace
}  // namespace Levels
