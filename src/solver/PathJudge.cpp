/*
 * Follows the track cell by cell from the start, in by one end and out by another, until it
 * completes or breaks. WalkBoard turns a board into end masks and hands them to WalkTrack, which
 * asks a TrackGrid whether ends meet. The start cell must lie on the grid; the cells after it are
 * checked before they are indexed.
 */
#include "solver/PathJudge.h"

#include <bit>

namespace Levels {
namespace {

class TrackGrid {
public:
    // Keeps a view of the masks, so they must outlive the grid; `columns` must not be 0.
    TrackGrid(int columns, std::span<const uint8_t> ends)
        : _columns(columns), _rows(static_cast<int>(ends.size()) / columns), _ends(ends) {}

    bool Contains(Cell cell) const {
        return cell.column >= 0 && cell.column < _columns && cell.row >= 0 && cell.row < _rows;
    }
    int IndexOf(Cell cell) const { return cell.row * _columns + cell.column; }
    uint8_t EndsAt(Cell cell) const { return _ends[static_cast<size_t>(IndexOf(cell))]; }

    // True when the end of `cell` facing `d` meets an end of the neighbour across that edge.
    bool Touches(Cell cell, Direction d) const {
        // Only the neighbour's side is tested here; callers have already checked that `cell` has
        // an end at `d`.
        const Cell other = Neighbour(cell, d);
        return Contains(other) && (EndsAt(other) & Bit(Opposite(d))) != 0;
    }

    bool AllEndsTouch(Cell cell) const {
        for (Direction d : ALL_DIRECTIONS) {
            if ((EndsAt(cell) & Bit(d)) != 0 && !Touches(cell, d)) return false;
        }
        return true;
    }

    int CellCount() const { return _columns * _rows; }

private:
    int _columns;
    int _rows;
    std::span<const uint8_t> _ends;
};

// The bit position is the direction: 0b0100 gives 2, while 0b0110 or 0 gives nothing.
std::optional<Direction> SingleEnd(uint8_t ends) {
    if (std::popcount(ends) != 1) return std::nullopt;
    return static_cast<Direction>(std::countr_zero(ends));
}

}  // namespace

Walk WalkTrack(int columns, std::span<const uint8_t> ends, Cell start) {
    const TrackGrid grid(columns, ends);
    Walk walk;
    walk.outcome = WalkOutcome::StartTouchesNothing;
    walk.route.push_back(start);
    const std::optional<Direction> startEnd = SingleEnd(grid.EndsAt(start));
    if (!startEnd || !grid.Touches(start, *startEnd)) return walk;

    std::vector<bool> visited(static_cast<size_t>(grid.CellCount()), false);
    visited[static_cast<size_t>(grid.IndexOf(start))] = true;
    Cell current = Neighbour(start, *startEnd);
    Direction enteredFrom = Opposite(*startEnd);
    // Set before the loop so that the early returns in it report Broken.
    walk.outcome = WalkOutcome::Broken;
    while (true) {
        if (visited[static_cast<size_t>(grid.IndexOf(current))]) return walk;
        visited[static_cast<size_t>(grid.IndexOf(current))] = true;
        walk.route.push_back(current);
        // Passing this also proves that the exit's neighbour is on the grid, so the next round may
        // index it.
        if (!grid.AllEndsTouch(current)) return walk;
        // With ends 0b0101 entered from side 0, 0b0100 remains and the exit is side 2.
        const uint8_t further = grid.EndsAt(current) & static_cast<uint8_t>(~Bit(enteredFrom));
        if (further == 0) {
            walk.outcome = WalkOutcome::Complete;
            return walk;
        }
        const Direction exit = static_cast<Direction>(std::countr_zero(further));
        current = Neighbour(current, exit);
        enteredFrom = Opposite(exit);
    }
}

Walk WalkBoard(const Board& board) {
    const std::optional<int> startId = board.StartTileId();
    if (!startId) return {};
    const std::vector<uint8_t> ends = board.EndMasks();
    return WalkTrack(board.Columns(), ends, board.CellOfTile(*startId));
}

}  // namespace Levels
