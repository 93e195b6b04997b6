/*
 * Translates a level to JSON text and back, checking what it reads before a level is handed out.
 * Writing builds an ordered JSON tree, adding world positions computed from the grid, and lays it
 * out line by line. Reading limits size and nesting, parses, then pulls members through one reader
 * object that keeps the first error. The steps share that reader and stop at checkpoints once it
 * has failed, so a caller gets either a complete level or an error text. The derived positions and
 * sizes are not read back; the grid cells are what counts.
 */
#include "levels/LevelFile.h"

#include "levels/GameModes.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelName.h"

#include "platform/base/FileText.h"
#include "platform/base/HexColor.h"
#include "platform/base/Log.h"
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Levels {
namespace {

using Json = nlohmann::ordered_json;


// A whole number is written without a fraction ("106", not "106.0").
Json Number(double value) {
    const double rounded = RoundTo3(value);
    // The 1e9 bound keeps the cast well inside the int64_t range; larger whole values stay
    // floating point.
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) return static_cast<int64_t>(rounded);
    return rounded;
}

template <size_t N>
Json Numbers(const std::array<double, N>& values) {
    Json array = Json::array();
    for (double value : values) array.push_back(Number(value));
    return array;
}

Json CellJson(Cell cell) { return Json::array({cell.column, cell.row}); }

// The connection points come from the piece alone, without the tile's rotation, which is written
// as its own member. A user of the points has to apply that rotation.
Json TileJson(const Tile& tile, Cell cell, const LevelGeometry& geometry) {
    Json points = Json::array();
    for (Direction end : PieceEnds(tile.piece)) points.push_back(Numbers(geometry.ConnectionPoint(end)));
    return Json{{"cell", CellJson(cell)},
                {"position", Numbers(geometry.CellCentre(cell))},
                {"piece", PieceName(tile.piece)},
                {"rotation", tile.rotation},
                {"isStartTile", tile.isStartTile},
                {"isGoalTile", tile.isGoalTile},
                {"isFixed", tile.isFixed},
                {"isSolid", tile.isSolid},
                {"isRotatable", tile.isRotatable},
                {"star", tile.star},
                {"connectionPoints", points}};
}

Json HintJson(const HintPiece& hint, const LevelGeometry& geometry) {
    return Json{{"cell", CellJson(hint.cell)},
                {"position", Numbers(geometry.CellCentre(hint.cell))},
                {"piece", PieceName(hint.piece)},
                {"rotation", hint.rotation}};
}

Json LevelJson(const Level& level) {
    const Board& board = level.board;
    const LevelGeometry geometry(board.Columns(), board.Rows());
    Json tiles = Json::array();
    // Tiles are written in row-major cell order, not by id. Reading adds them in file order, so a
    // tile can have another id after a round trip when the board was filled in a different order.
    for (int index = 0; index < board.CellCount(); ++index) {
        const Cell cell = board.CellOf(index);
        if (const Tile* tile = board.TileAt(cell)) tiles.push_back(TileJson(*tile, cell, geometry));
    }
    Json hints = Json::array();
    for (const HintPiece& hint : level.hints) hints.push_back(HintJson(hint, geometry));
    const double tileSize = geometry.TileSizePixels();
    return Json{{"format", LEVEL_FORMAT},
                {"name", level.name},
                {"mode", level.mode},
                {"pack", level.pack},
                {"level", level.level},
                {"seed", level.seed},
                {"minimalMoves", level.minimalMoves},
                {"board", Json{{"mapSize", Json::array({board.Columns(), board.Rows()})},
                               {"tileSize", Json::array({Number(tileSize), Number(tileSize)})},
                               {"gridSize", Json::array({Number(LevelGeometry::GRID_SIZE), Number(LevelGeometry::GRID_SIZE)})},
                               {"pixelsToUnits", LevelGeometry::PIXELS_TO_UNITS}}},
                {"tilesOrigin", Numbers(geometry.TilesOrigin())},
                {"camera", Json{{"position", Numbers(geometry.CameraPosition())},
                                {"orthographicSize", Number(LevelGeometry::CAMERA_SIZE)}}},
                {"cameraColor", level.cameraColor},
                {"tiles", tiles},
                {"hints", hints}};
}

// True when the JSON integer `number` lies within min..max, compared before any narrowing, so
// 4294967297 never reads as 1 nor 2^63-1 as -1.
bool IntegerWithin(const Json& number, int64_t min, int64_t max) {
    if (number.is_number_unsigned()) {
        const uint64_t value = number.get<uint64_t>();
        // The max >= 0 test must come before the cast, since a negative max would turn into a huge
        // unsigned limit. A min of zero or less is met by any unsigned value, so it is not cast
        // either.
        return max >= 0 && value <= static_cast<uint64_t>(max) && (min <= 0 || value >= static_cast<uint64_t>(min));
    }
    const int64_t value = number.get<int64_t>();
    return value >= min && value <= max;
}

// Reads members of one JSON document, remembering the first problem with its JSON path.
class FieldReader {
public:
    explicit FieldReader(std::string_view fileName) : _fileName(fileName) {}

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    // Only the first problem is kept, so callers may go on reading after a failure without hiding
    // the cause. The text reads like "a.json: /tiles/3/cell: missing", and an empty path is shown
    // as "/".
    void Fail(const std::string& path, const std::string& problem) {
        if (_error.empty()) _error = _fileName + ": " + (path.empty() ? "/" : path) + ": " + problem;
    }

    // The member `key` of `object` at `path`, or nullptr (with an error) when it is missing.
    const Json* Member(const Json& object, const std::string& path, const std::string& key) {
        // The returned pointer refers into the document, so it is valid only while that document
        // lives unchanged.
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail(path + "/" + key, "missing");
            return nullptr;
        }
        return &*found;
    }

    // Checks run in the order presence, type, range, and the value is converted last. A number
    // written as 3.0 is refused here, because the parser stores it as floating point.
    std::optional<int64_t> Integer(const Json& object, const std::string& path, const std::string& key, int64_t min, int64_t max) {
        const Json* value = Member(object, path, key);
        if (value == nullptr) return std::nullopt;
        if (!value->is_number_integer()) {
            Fail(path + "/" + key, "expected an integer, found " + value->dump());
            return std::nullopt;
        }
        if (!IntegerWithin(*value, min, max)) {
            Fail(path + "/" + key, "value " + value->dump() + " outside " + std::to_string(min) + ".." + std::to_string(max));
            return std::nullopt;
        }
        // The limits are int64_t themselves, so a value that passed the range check fits this
        // conversion.
        return value->get<int64_t>();
    }

    std::optional<bool> Boolean(const Json& object, const std::string& path, const std::string& key) {
        const Json* value = Member(object, path, key);
        if (value == nullptr) return std::nullopt;
        if (!value->is_boolean()) {
            Fail(path + "/" + key, "expected true or false, found " + value->dump());
            return std::nullopt;
        }
        return value->get<bool>();
    }

    std::optional<std::string> String(const Json& object, const std::string& path, const std::string& key) {
        const Json* value = Member(object, path, key);
        if (value == nullptr) return std::nullopt;
        if (!value->is_string()) {
            Fail(path + "/" + key, "expected a string, found " + value->dump());
            return std::nullopt;
        }
        return value->get<std::string>();
    }

    // A JSON object or array member; nullptr with an error when missing or of another type.
    const Json* Typed(const Json& object, const std::string& path, const std::string& key, Json::value_t type) {
        const Json* value = Member(object, path, key);
        if (value == nullptr) return nullptr;
        // The error text knows two names, array and object, so `type` should be one of those; any
        // other would be reported as "an object".
        if (value->type() != type) {
            Fail(path + "/" + key, std::string("expected ") + (type == Json::value_t::array ? "an array" : "an object") +
                                       ", found " + value->dump());
            return nullptr;
        }
        return value;
    }

    // A pair of integers [a, b], each within min..max.
    std::optional<std::array<int, 2>> IntegerPair(const Json& object, const std::string& path, const std::string& key, int min, int max) {
        const Json* value = Typed(object, path, key, Json::value_t::array);
        if (value == nullptr) return std::nullopt;
        // The size is tested first, because indexing a constant JSON array past its end is
        // undefined. For [4] the test stops before (*value)[1] is touched.
        if (value->size() != 2 || !(*value)[0].is_number_integer() || !(*value)[1].is_number_integer()) {
            Fail(path + "/" + key, "expected two integers, found " + value->dump());
            return std::nullopt;
        }
        std::array<int, 2> pair{};
        for (size_t i = 0; i < pair.size(); ++i) {
            if (!IntegerWithin((*value)[i], min, max)) {
                Fail(path + "/" + key, "value " + value->dump() + " outside " + std::to_string(min) + ".." + std::to_string(max));
                return std::nullopt;
            }
            // The limits are ints and were checked above, so narrowing to int loses nothing.
            pair[i] = (*value)[i].get<int>();
        }
        return pair;
    }

    // An unknown name records an error and returns the same empty value as a missing member, so
    // callers need just one test.
    std::optional<PieceKind> Piece(const Json& object, const std::string& path) {
        const std::optional<std::string> name = String(object, path, "piece");
        if (!name) return std::nullopt;
        const std::optional<PieceKind> piece = PieceFromName(*name);
        if (!piece) Fail(path + "/piece", "unknown piece \"" + *name + "\"");
        return piece;
    }

    std::optional<int> Rotation(const Json& object, const std::string& path) {
        // The range comes first so that the cast to int below is exact. 45 passes it and is then
        // refused as not a quarter turn, while 360 already fails here.
        const std::optional<int64_t> rotation = Integer(object, path, "rotation", 0, 359);
        if (!rotation) return std::nullopt;
        if (!IsQuarterRotation(static_cast<int>(*rotation))) {
            Fail(path + "/rotation", "expected 0, 90, 180 or 270, found " + std::to_string(*rotation));
            return std::nullopt;
        }
        return static_cast<int>(*rotation);
    }

private:
    std::string _fileName;
    std::string _error;
};

// The flags that must agree with the piece: only the start piece is the start tile, and so on.
void CheckFlagsMatchPiece(FieldReader& reader, const Tile& tile, const std::string& path) {
    // Comparing two booleans with != catches both mistakes: a curve flagged as the start, and a
    // start piece without the flag.
    if (tile.isStartTile != (tile.piece == PieceKind::Start)) reader.Fail(path + "/isStartTile", "must be set exactly on the start piece");
    if (tile.isGoalTile != (tile.piece == PieceKind::Goal)) reader.Fail(path + "/isGoalTile", "must be set exactly on the goal piece");
    if (tile.isSolid != (tile.piece == PieceKind::Block)) reader.Fail(path + "/isSolid", "must be set exactly on block pieces");
}

// An entry of the tiles or the hints array: an object with a cell, a piece and a rotation; empty
// after an error.
std::optional<HintPiece> ReadPlacedPiece(FieldReader& reader, const Json& entry, const std::string& path) {
    if (!entry.is_object()) {
        reader.Fail(path, "expected an object, found " + entry.dump());
        return std::nullopt;
    }
    // At this point a cell is limited to the largest possible board, 0..11. Whether it lies on
    // this level's board is checked later by CheckOnBoard, which needs the real size.
    const auto cell = reader.IntegerPair(entry, path, "cell", 0, Board::MAX_SIDE - 1);
    const auto piece = reader.Piece(entry, path);
    const auto rotation = reader.Rotation(entry, path);
    // An empty value from the three reads above always comes with a recorded error, so this one
    // test makes the dereferences below valid.
    if (reader.Failed()) return std::nullopt;
    return HintPiece{{(*cell)[0], (*cell)[1]}, *piece, *rotation};
}

// False, with an error, when `at` lies outside the board.
bool CheckOnBoard(FieldReader& reader, const Board& board, Cell at, const std::string& path) {
    if (board.Contains(at)) return true;
    reader.Fail(path + "/cell", "cell " + CellJson(at).dump() + " lies outside the board");
    return false;
}

void ReadTiles(FieldReader& reader, const Json& root, Board& board) {
    const Json* tiles = reader.Typed(root, "", "tiles", Json::value_t::array);
    if (tiles == nullptr) return;
    int starts = 0;
    int goals = 0;
    for (size_t index = 0; index < tiles->size() && !reader.Failed(); ++index) {
        const std::string path = "/tiles/" + std::to_string(index);
        const Json& entry = (*tiles)[index];
        // Tiles and hints share cell, piece and rotation, so HintPiece serves here as a carrier
        // for the tile's first three values.
        const std::optional<HintPiece> placed = ReadPlacedPiece(reader, entry, path);
        if (!placed) return;
        Tile tile;
        // Pairs each key with the member it fills, so one loop reads the six flags. A flag missing
        // from the file is an error, not false.
        const std::pair<const char*, bool*> flags[] = {{"isStartTile", &tile.isStartTile}, {"isGoalTile", &tile.isGoalTile},
                                                       {"isFixed", &tile.isFixed},         {"isSolid", &tile.isSolid},
                                                       {"isRotatable", &tile.isRotatable}, {"star", &tile.star}};
        for (const auto& [key, flag] : flags) {
            if (const auto value = reader.Boolean(entry, path, key)) *flag = *value;
        }
        if (reader.Failed()) return;
        tile.piece = placed->piece;
        tile.rotation = placed->rotation;
        CheckFlagsMatchPiece(reader, tile, path);
        const Cell at = placed->cell;
        // Board::AddTile asserts that its cell is on the board and empty, so both are established
        // here first and a bad file ends in an error message instead of an assertion.
        if (CheckOnBoard(reader, board, at, path) && board.TileAt(at) != nullptr) {
            reader.Fail(path + "/cell", "cell " + CellJson(at).dump() + " holds two tiles");
        }
        if (reader.Failed()) return;
        starts += tile.isStartTile ? 1 : 0;
        goals += tile.isGoalTile ? 1 : 0;
        board.AddTile(at, tile);
    }
    if (reader.Failed()) return;
    // The totals can be judged only after the whole array was read. Flags were matched to pieces
    // above, so this also means exactly one start piece. With both start and goal missing, the
    // start is the one reported.
    if (starts != 1) reader.Fail("/tiles", starts == 0 ? "missing start: no tile has isStartTile" : "more than one start tile");
    if (goals != 1) reader.Fail("/tiles", goals == 0 ? "missing goal: no tile has isGoalTile" : "more than one goal tile");
}

void ReadHints(FieldReader& reader, const Json& root, Level& level) {
    const Json* hints = reader.Typed(root, "", "hints", Json::value_t::array);
    if (hints == nullptr) return;
    for (size_t index = 0; index < hints->size() && !reader.Failed(); ++index) {
        const std::string path = "/hints/" + std::to_string(index);
        const std::optional<HintPiece> hint = ReadPlacedPiece(reader, (*hints)[index], path);
        // Hints are appended in file order, which Level expects to run along the track from start
        // to goal. The board must already have its real size for this check.
        if (!hint || !CheckOnBoard(reader, level.board, hint->cell, path)) return;
        level.hints.push_back(*hint);
    }
}

// Reads the top-level members first, then the board size, then tiles and hints, since each stage
// relies on the one before. Within a stage reading continues after an error, and values are used
// only past a Failed() test.
std::optional<Level> ReadLevel(FieldReader& reader, const Json& root) {
    if (!root.is_object()) {
        reader.Fail("", "expected an object");
        return std::nullopt;
    }
    Level level;
    // This comes first so that a wrong format number is what gets reported, rather than some later
    // member that differs because of it.
    if (const auto format = reader.Integer(root, "", "format", 0, 1'000'000); format && *format != LEVEL_FORMAT) {
        reader.Fail("/format", "unsupported format " + std::to_string(*format) + " (this reader knows " + std::to_string(LEVEL_FORMAT) + ")");
    }
    const auto name = reader.String(root, "", "name");
    const auto mode = reader.String(root, "", "mode");
    const ModeSize* modeSize = mode ? FindMode(*mode) : nullptr;
    if (mode && modeSize == nullptr) reader.Fail("/mode", "expected \"LP\" or \"RP\", found \"" + *mode + "\"");
    // The limits depend on the mode: "LP" allows packs 1..4, "RP" 1..2. Without a known mode the
    // limit falls back to 1, which has no effect on the message, because the mode's own error is
    // already recorded.
    const auto pack = reader.Integer(root, "", "pack", 1, modeSize ? modeSize->packs : 1);
    const auto number = reader.Integer(root, "", "level", 1, modeSize ? modeSize->levelsPerPack : 1);
    // Without a failure so far the mode is present and known, so *mode can be used. Mode LP, pack
    // 1, level 1 must be named "LP1_level-1".
    if (name && pack && number && !reader.Failed()) {
        const std::string expected = FormatLevelName({*mode, static_cast<int>(*pack), static_cast<int>(*number)});
        if (*name != expected) reader.Fail("/name", "expected \"" + expected + "\" for its mode, pack and level, found \"" + *name + "\"");
    }
    // The upper limit is INT64_MAX because Integer returns a signed value, although Level stores
    // the seed unsigned.
    const auto seed = reader.Integer(root, "", "seed", 0, INT64_MAX);
    const auto minimalMoves = reader.Integer(root, "", "minimalMoves", 0, 250);
    const auto cameraColor = reader.String(root, "", "cameraColor");
    if (cameraColor && !Engine::ParseHexColor(*cameraColor)) {
        reader.Fail("/cameraColor", "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + Json(*cameraColor).dump());
    }
    const Json* board = reader.Typed(root, "", "board", Json::value_t::object);
    // Past this line `board` is not null and the optionals read above hold values; the assignments
    // further down depend on it.
    if (reader.Failed()) return std::nullopt;
    const auto mapSize = reader.IntegerPair(*board, "/board", "mapSize", 1, Board::MAX_SIDE);
    if (reader.Failed()) return std::nullopt;
    level.name = *name;
    level.mode = *mode;
    level.pack = static_cast<int>(*pack);
    level.level = static_cast<int>(*number);
    level.seed = static_cast<uint64_t>(*seed);
    level.minimalMoves = static_cast<int>(*minimalMoves);
    level.cameraColor = *cameraColor;
    // Replaces the 1 x 1 board a Level starts with. It has to happen before ReadTiles, which
    // checks cells against this size and fills the board.
    level.board = Board((*mapSize)[0], (*mapSize)[1]);
    ReadTiles(reader, root, level.board);
    if (!reader.Failed()) ReadHints(reader, root, level);
    if (reader.Failed()) return std::nullopt;
    return level;
}

}  // namespace

// Puts one top-level member on each line, and one entry on each line for arrays of objects, so a
// changed tile touches a single line of the text. Members keep the order LevelJson gave them,
// because the JSON type is the ordered one.
std::string LevelToJsonText(const Level& level) {
    const Json root = LevelJson(level);
    std::string text = "{\n";
    size_t index = 0;
    for (const auto& [key, value] : root.items()) {
        text += "  " + Json(key).dump() + ": ";
        // The first element decides the layout, so emptiness is tested before it is read. Tiles
        // and hints are spread over lines; an array of numbers such as tilesOrigin, or an empty
        // list, stays on one.
        if (value.is_array() && !value.empty() && value[0].is_object()) {
            text += "[\n";
            for (size_t i = 0; i < value.size(); ++i) text += "    " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
            text += "  ]";
        } else {
            text += value.dump();
        }
        // The index is advanced before the comparison, so the last member gets no comma, as JSON
        // requires.
        text += ++index < root.size() ? ",\n" : "\n";
    }
    return text + "}\n";
}

LevelReadResult LevelFromJsonText(std::string_view text, std::string_view fileName) {
    FieldReader reader(fileName);
    LevelReadResult result;
    Json root;
    // The size is checked before parsing, so an oversized text costs no parse. The parser in turn
    // gets a nesting limit, and its problem text is empty on success.
    if (text.size() > MAX_LEVEL_FILE_BYTES) {
        reader.Fail("", std::to_string(text.size()) + " bytes, more than the " + std::to_string(MAX_LEVEL_FILE_BYTES) +
                            " a level file may have");
    } else if (const std::string problem = Engine::ParseJsonText(text, MAX_LEVEL_JSON_DEPTH, root); !problem.empty()) {
        reader.Fail("", "not valid JSON (" + problem + ")");
    } else {
        result.level = ReadLevel(reader, root);
    }
    // Failures from the three branches meet here: the level is cleared and the error is stored and
    // logged once. Without a failure ReadLevel has returned a level, so the result holds one or
    // the other.
    if (reader.Failed()) {
        result.level.reset();
        result.error = reader.Error();
        Engine::Log::Write(result.error);
    }
    return result;
}

// Messages use the file's name without its folder. An unreadable file is logged here and returns
// early; other errors are logged by LevelFromJsonText, so neither is logged twice.
LevelReadResult ReadLevelFile(const std::filesystem::path& path) {
    const Engine::FileText file = Engine::ReadFileText(path, MAX_LEVEL_FILE_BYTES);
    if (!file.bytes) {
        LevelReadResult result;
        result.error = path.filename().string() + ": " + file.problem;
        Engine::Log::Write(result.error);
        return result;
    }
    return LevelFromJsonText(*file.bytes, path.filename().string());
}

}  // namespace Levels
