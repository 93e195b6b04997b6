#include "FixtureBoards.h"

#include "support/FixtureLevel.h"

#include <array>

namespace {

using Levels::PieceKind;

struct NamedBoard {
    std::string_view name;
    std::string_view board;
};

// Row 0 is the top row. Start and goal face each other along row 0 unless said otherwise.
constexpr std::array<NamedBoard, 10> BOARDS = {{
    // A straight joined to the start whose other end faces an empty cell, and a second straight
    // in row 2: sliding the second one up leaves the track with a dangling end.
    {"dangling_end", "S0 I0 . G0\n"
                     ".  .  . .\n"
                     ".  I0 . .\n"
                     ".  .  . ."},
    // The straight that would close the track is fixed.
    {"fixed_tile", "S0 .   G0 .\n"
                   ".  I0f .  .\n"
                   ".  .   .  .\n"
                   ".  .   .  ."},
    // One slide up closes the track; the straight carries a star; a block in the far corner.
    {"needs_a_slide", "S0 .   G0 .\n"
                      ".  I0* .  .\n"
                      ".  .   .  .\n"
                      ".  .   .  #"},
    // A fixed, turnable straight standing upright between start and goal: one turn closes it.
    {"needs_a_turn", "S0 I1fr G0 .\n"
                     ".  .    .  .\n"
                     ".  .    .  .\n"
                     ".  .    .  ."},
    // Used with authored positions moved off their cells: a block and a straight in row 0,
    // goal and start in the bottom row.
    {"snapping", "# I0 .  .\n"
                 ". .  .  .\n"
                 ". .  .  .\n"
                 ". .  G0 S0"},
    // Start and goal touch: the level is won before any move. A fixed straight stands aside.
    {"start_touches_goal", "S0  G0 . .\n"
                           ".   .  . .\n"
                           "I0f .  . .\n"
                           ".   .  . ."},
    // Sliding the starred straight in row 2 up closes row 1 and collects two stars; the third
    // star rides on a tile that stays off the track.
    {"two_of_three_stars", ".  .   .   .\n"
                           "S0 I0* .   G0\n"
                           ".  .   I0* .\n"
                           ".  .   I0* ."},
    // The curve joins the start to an upright straight whose lower end dangles; turned flat, the
    // straight closes the track in the curve's cell once the curve has moved away.
    {"stale_connection", ".  .  .  .\n"
                         "S0 C3 G0 .\n"
                         ".  I0r . .\n"
                         ".  .  .  ."},
    // Eight columns: the pitch (0.56) is below the preferred snap tolerance. Two slides up close
    // the track along row 0.
    {"eight_by_eight", "S0 .  .  G0 . . .   .\n"
                       "#  I0 I0 .  . . .   .\n"
                       ".  .  .  .  . . .   .\n"
                       ".  .  .  .  . . .   .\n"
                       ".  .  .  .  . . .   .\n"
                       ".  .  .  .  . . .   .\n"
                       ".  .  .  .  . . I1f .\n"
                       ".  .  .  .  . . .   #"},
    // The largest board a level file may hold (Board::MAX_SIDE): the same two slides as on eight
    // by eight close the track along row 0.
    {"twelve_by_twelve", "S0 .  .  G0 . . . . . . . .\n"
                         "#  I0 I0 .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . .\n"
                         ".  .  .  .  . . . . . . . #"},
}};

}  // namespace

std::optional<Levels::Level> FixtureBoard(std::string_view name) {
    for (const NamedBoard& entry : BOARDS) {
        if (entry.name != name) continue;
        std::vector<Levels::HintPiece> hints;
        if (name == "needs_a_slide") {
            hints = {{{0, 0}, PieceKind::Start, 0}, {{1, 0}, PieceKind::Straight, 0}, {{2, 0}, PieceKind::Goal, 0}};
        }
        return TestSupport::FixtureLevel(entry.board, std::move(hints));
    }
    return std::nullopt;
}
