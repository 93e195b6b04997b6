/*
 * Turns a level's JSON into a LevelDescription, or into nothing if a check fails.
 * ReadLevelDescription loads the document and hands it to ParseLevelDescription, which runs
 * ReadDescription. The readers go from the outer object down to tiles and hints and throw
 * ReadError at the first problem, carrying the JSON path built up on the way.
 * ParseLevelDescription catches it and logs it, so a half-filled description does not reach the
 * caller.
 */
#include "puzzle/LevelDescription.h"

#include "platform/base/Log.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Resources.h"

#include <algorithm>

namespace {

using Engine::Json;

constexpr int LEVEL_FORMAT = 1;
const char* const PIECES[] = {"straight", "curve", "start", "goal", "block"};

// Thrown by the readers and caught in ParseLevelDescription. An empty path means the document's
// root and is logged as "/".
struct ReadError {
    std::string path;
    std::string message;
};

// Returns a reference into `object`, which must outlive it. The check has to come first, because
// the JSON library does not allow reading an absent key of a const object with [].
const Json& Member(const Json& object, const std::string& key, const std::string& path) {
    if (!object.is_object() || !object.contains(key)) throw ReadError{path, "missing \"" + key + "\""};
    return object[key];
}

// Converts one member through the engine's codec for T. A missing key is reported at the parent's
// path, a bad value at its own: for key "cell" in "/tiles/3" that is "/tiles/3" or
// "/tiles/3/cell".
template <typename T>
T Read(const Json& object, const std::string& key, const std::string& path) {
    const Json& value = Member(object, key, path);
    T out{};
    std::string error;
    Engine::LoadContext context;
    if (!Engine::FieldCodec<T>::Read(out, value, context, error)) throw ReadError{path + "/" + key, error};
    return out;
}

LevelTileDescription ReadTile(const Json& tile, const std::string& path) {
    LevelTileDescription out;
    const std::vector<int> cell = Read<std::vector<int>>(tile, "cell", path);
    // Checked before indexing, since the codec accepts a list of another length.
    if (cell.size() != 2) throw ReadError{path + "/cell", "expected [column, row]"};
    out.column = cell[0];
    out.row = cell[1];
    out.position = Read<Engine::Vec2>(tile, "position", path);
    out.piece = Read<std::string>(tile, "piece", path);
    if (std::find(std::begin(PIECES), std::end(PIECES), out.piece) == std::end(PIECES)) {
        throw ReadError{path + "/piece", "unknown piece \"" + out.piece + "\""};
    }
    out.rotation = Read<float>(tile, "rotation", path);
    out.isStartTile = Read<bool>(tile, "isStartTile", path);
    out.isGoalTile = Read<bool>(tile, "isGoalTile", path);
    out.isFixed = Read<bool>(tile, "isFixed", path);
    out.isSolid = Read<bool>(tile, "isSolid", path);
    out.isRotatable = Read<bool>(tile, "isRotatable", path);
    out.star = Read<bool>(tile, "star", path);
    out.connectionPoints = Read<std::vector<Engine::Vec2>>(tile, "connectionPoints", path);
    // A solid tile has no track ends, a start or goal tile one, every other tile two. Solid is
    // tested first, so a solid tile marked as start must still have 0 points.
    const size_t expected = out.isSolid ? 0 : (out.isStartTile || out.isGoalTile ? 1 : 2);
    if (out.connectionPoints.size() != expected) {
        throw ReadError{path + "/connectionPoints", "expected " + std::to_string(expected) + " points"};
    }
    return out;
}

LevelDescription ReadDescription(const Json& document) {
    if (!document.is_object()) throw ReadError{"", "expected an object"};
    // The format is read before the other fields, so a file of another format is refused for that
    // and not for some field it happens to lack.
    const int format = Read<int>(document, "format", "");
    if (format != LEVEL_FORMAT) throw ReadError{"/format", "unsupported format " + std::to_string(format)};
    LevelDescription level;
    level.name = Read<std::string>(document, "name", "");
    const Json& board = Member(document, "board", "");
    level.mapSize = Read<Engine::Vec2>(board, "mapSize", "/board");
    level.tileSize = Read<Engine::Vec2>(board, "tileSize", "/board");
    level.gridSize = Read<Engine::Vec2>(board, "gridSize", "/board");
    level.pixelsToUnits = Read<int>(board, "pixelsToUnits", "/board");
    if (level.pixelsToUnits <= 0) throw ReadError{"/board/pixelsToUnits", "must be above 0"};
    level.tilesOrigin = Read<Engine::Vec2>(document, "tilesOrigin", "");
    const Json& camera = Member(document, "camera", "");
    level.cameraPosition = Read<Engine::Vec3>(camera, "position", "/camera");
    level.cameraSize = Read<float>(camera, "orthographicSize", "/camera");
    level.cameraColor = Read<Engine::Color>(document, "cameraColor", "");
    level.minimalMoves = Read<int>(document, "minimalMoves", "");

    const Json& tiles = Member(document, "tiles", "");
    if (!tiles.is_array()) throw ReadError{"/tiles", "expected an array"};
    for (size_t i = 0; i < tiles.size(); ++i) level.tiles.push_back(ReadTile(tiles[i], "/tiles/" + std::to_string(i)));
    // An empty tile list is refused here as well, since none_of is true for an empty range.
    if (std::none_of(level.tiles.begin(), level.tiles.end(), [](const auto& t) { return t.isStartTile; })) {
        throw ReadError{"/tiles", "no start tile"};
    }
    // The key is required even for a level without hints, which gives an empty array.
    const Json& hints = Member(document, "hints", "");
    if (!hints.is_array()) throw ReadError{"/hints", "expected an array"};
    for (size_t i = 0; i < hints.size(); ++i) {
        const std::string path = "/hints/" + std::to_string(i);
        LevelHintDescription hint;
        hint.position = Read<Engine::Vec2>(hints[i], "position", path);
        hint.piece = Read<std::string>(hints[i], "piece", path);
        hint.rotation = Read<float>(hints[i], "rotation", path);
        level.hints.push_back(hint);
    }
    return level;
}

}  // namespace

// The name "x" becomes "levels/x.json"; the same string names the file in the log line.
std::optional<LevelDescription> ReadLevelDescription(const std::string& name) {
    const std::string file = "levels/" + name + ".json";
    const Json* document = Engine::Resources::LoadJson(file);
    if (!document) return std::nullopt;
    return ParseLevelDescription(*document, file);
}

// Only ReadError is turned into an empty result; other exceptions pass through. A log line reads
// like "levels/x.json: /tiles/3/cell: expected [column, row]".
std::optional<LevelDescription> ParseLevelDescription(const Json& document, const std::string& file) {
    try {
        return ReadDescription(document);
    } catch (const ReadError& error) {
        Engine::Log::Write(file + ": " + (error.path.empty() ? "/" : error.path) + ": " + error.message);
        return std::nullopt;
    }
}
