/*
 * Translates between world positions and board cells and records which tile stands in which cell.
 * The origin is the top left corner: columns grow with x, rows grow as y falls, and Centre and
 * CellAt must agree on this. Fill rebuilds the record from the tiles' positions, while Move
 * changes the record alone and leaves the object where it is.
 */
#include "puzzle/BoardCells.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PREFERRED_SNAP_TOLERANCE = 0.6f;
// A tile exactly halfway between two cells belongs to neither; this keeps a margin below half a
// pitch so rounding never lets one tile reach two cells.
constexpr float MAX_SNAP_TOLERANCE_PER_PITCH = 0.45f;

}  // namespace

float BoardCells::SnapTolerance(float pitch) {
    // A pitch of 1 gives 0.45, the share of the pitch; a pitch of 2 would allow 0.9, so the
    // preferred 0.6 applies.
    return std::min(PREFERRED_SNAP_TOLERANCE, MAX_SNAP_TOLERANCE_PER_PITCH * pitch);
}

BoardCells::BoardCells(int columns, int rows, Engine::Vec2 origin, float pitch)
    : _columns(std::max(columns, 0)),
      _rows(std::max(rows, 0)),
      _origin(origin),
      _pitch(pitch),
      _occupants(static_cast<size_t>(_columns) * static_cast<size_t>(_rows)) {}

Engine::Vec2 BoardCells::Centre(BoardCell cell) const {
    const float half = _pitch * 0.5f;
    return {_origin.x + half + _pitch * static_cast<float>(cell.column),
            _origin.y - half - _pitch * static_cast<float>(cell.row)};
}

std::optional<BoardCell> BoardCells::CellAt(Engine::Vec2 world) const {
    if (_pitch <= 0.0f) return std::nullopt;
    // floor matters left of and above the board: -0.3 becomes -1 and is rejected, where a plain
    // cast would give cell 0.
    const BoardCell cell{static_cast<int>(std::floor((world.x - _origin.x) / _pitch)),
                         static_cast<int>(std::floor((_origin.y - world.y) / _pitch))};
    if (!Contains(cell)) return std::nullopt;
    return cell;
}

void BoardCells::Fill(const std::vector<Engine::Ref<Engine::GameObject>>& tiles) {
    std::fill(_occupants.begin(), _occupants.end(), Engine::Ref<Engine::GameObject>());
    for (const auto& tile : tiles) {
        Engine::GameObject* object = tile.Get();
        if (!object) continue;
        const Engine::Vec3 position = object->GetTransform().Position();
        // Tiles outside the board are left out; if two share a cell, the later one in the list is
        // kept.
        if (const std::optional<BoardCell> cell = CellAt({position.x, position.y})) _occupants[Index(*cell)] = object;
    }
}

Engine::GameObject* BoardCells::Occupant(BoardCell cell) const {
    return Contains(cell) ? _occupants[Index(cell)].Get() : nullptr;
}

void BoardCells::Move(BoardCell from, BoardCell to) {
    if (!Contains(from) || !Contains(to)) return;
    _occupants[Index(to)] = _occupants[Index(from)];
    _occupants[Index(from)] = nullptr;
}

bool BoardCells::Contains(BoardCell cell) const {
    return cell.column >= 0 && cell.row >= 0 && cell.column < _columns && cell.row < _rows;
}

size_t BoardCells::Index(BoardCell cell) const {
    // Row by row: with 4 columns, column 1 of row 2 is 9. Callers check Contains first.
    return static_cast<size_t>(cell.row) * static_cast<size_t>(_columns) + static_cast<size_t>(cell.column);
}
