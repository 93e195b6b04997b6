// Piece kinds and their track ends. In the unrotated frame "straight" joins W and E, "curve"
// joins E and S, "start" has one end E, "goal" one end W and "block" none; a tile's rotation
// (degrees, counterclockwise positive, 0/90/180/270) turns every end by the same angle.
#pragma once

#include "levels/Direction.h"

#include <optional>
#include <span>
#include <string_view>

namespace Levels {

enum class PieceKind : uint8_t { Straight, Curve, Start, Goal, Block };

// The name used in level files: "straight", "curve", "start", "goal", "block".
std::string_view PieceName(PieceKind piece);

// The kind named `name`, or nothing for an unknown name.
std::optional<PieceKind> PieceFromName(std::string_view name);

// The piece's ends in the unrotated frame, connection point 1 first.
std::span<const Direction> PieceEnds(PieceKind piece);

// The set of end bits of `piece` at `rotation` degrees.
uint8_t EndMask(PieceKind piece, int rotation);

// `degrees` brought into 0..359.
int NormalizeRotation(int degrees);

// True for 0, 90, 180 and 270.
bool IsQuarterRotation(int degrees);

// The rotation after one quarter turn clockwise (subtracts 90, normalised).
int TurnedClockwise(int rotation);

// The rotation of `piece` whose ends are exactly `mask`, or nothing when no rotation fits.
// Straights answer 0 or 90, the lower of the two equivalent angles.
std::optional<int> RotationForEnds(PieceKind piece, uint8_t mask);

}  // namespace Levels
