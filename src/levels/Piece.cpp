/*
 * Works out which sides a piece opens to at a given rotation, and the reverse. EndMask turns each
 * unrotated end from PieceEnds and combines their bits; RotationForEnds searches by calling
 * EndMask for the four angles. One name table serves both lookup directions, which keeps written
 * and read names in step.
 */
#include "levels/Piece.h"

#include <array>

namespace Levels {
namespace {

constexpr std::array<Direction, 2> STRAIGHT_ENDS = {Direction::W, Direction::E};
constexpr std::array<Direction, 2> CURVE_ENDS = {Direction::E, Direction::S};
constexpr std::array<Direction, 1> START_ENDS = {Direction::E};
constexpr std::array<Direction, 1> GOAL_ENDS = {Direction::W};

struct PieceNameEntry {
    PieceKind piece;
    std::string_view name;
};

constexpr std::array<PieceNameEntry, 5> PIECE_NAMES = {{{PieceKind::Straight, "straight"},
                                                        {PieceKind::Curve, "curve"},
                                                        {PieceKind::Start, "start"},
                                                        {PieceKind::Goal, "goal"},
                                                        {PieceKind::Block, "block"}}};

}  // namespace

std::string_view PieceName(PieceKind piece) {
    for (const PieceNameEntry& entry : PIECE_NAMES) {
        if (entry.piece == piece) return entry.name;
    }
    // Reached just for a value outside the enum, as the table covers all five kinds.
    return "block";
}

std::optional<PieceKind> PieceFromName(std::string_view name) {
    for (const PieceNameEntry& entry : PIECE_NAMES) {
        if (entry.name == name) return entry.piece;
    }
    return std::nullopt;
}

std::span<const Direction> PieceEnds(PieceKind piece) {
    switch (piece) {
        case PieceKind::Straight: return STRAIGHT_ENDS;
        case PieceKind::Curve: return CURVE_ENDS;
        case PieceKind::Start: return START_ENDS;
        case PieceKind::Goal: return GOAL_ENDS;
        case PieceKind::Block: return {};
    }
    return {};
}

// A curve at 0 gives E and S; at 90 E turns to N and S to E, so the mask holds N and E.
uint8_t EndMask(PieceKind piece, int rotation) {
    uint8_t mask = 0;
    for (Direction end : PieceEnds(piece)) mask |= Bit(Rotated(end, rotation));
    return mask;
}

// The % operator keeps the dividend's sign, so -90 stays -90 until 360 is added, giving 270. The
// second % brings 90 + 360 back to 90.
int NormalizeRotation(int degrees) { return ((degrees % 360) + 360) % 360; }

// Does not normalise first: 360 and -90 give false.
bool IsQuarterRotation(int degrees) { return degrees == 0 || degrees == 90 || degrees == 180 || degrees == 270; }

int TurnedClockwise(int rotation) { return NormalizeRotation(rotation - 90); }

std::optional<int> RotationForEnds(PieceKind piece, uint8_t mask) {
    // Ascending order makes the lowest fitting angle win. A block has mask 0 at every angle, so it
    // answers 0 for an empty mask and nothing for others.
    for (int rotation = 0; rotation < 360; rotation += 90) {
        if (EndMask(piece, rotation) == mask) return rotation;
    }
    return std::nullopt;
}

}  // namespace Levels
