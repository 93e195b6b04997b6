#include "Generator.h"

#include "levels/GameModes.h"
#include "solver/LowerBound.h"
#include "solver/PathJudge.h"
#include "solver/SearchSpace.h"
#include "solver/Solver.h"

#include "platform/base/Random.h"

#include <algorithm>

namespace Levels {
namespace {

constexpr int MAX_ATTEMPTS = 300;
constexpr int MAX_SCRAMBLE_ROUNDS = 6;
constexpr int STARS_PER_LEVEL = 3;
constexpr int GUIDED_MOVE_PERCENT = 60;

std::optional<Direction> DirectionBetween(Cell from, Cell to) {
    for (Direction d : ALL_DIRECTIONS) {
        if (Neighbour(from, d) == to) return d;
    }
    return std::nullopt;
}

// Fisher-Yates with the level's own generator, so the order is the same everywhere.
template <typename T>
void Shuffle(std::vector<T>& items, Engine::Random& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(random.Range(0, i + 1))]);
}

// A self-avoiding chain of `length` cells by random depth-first search, or nothing.
class RouteSearch {
public:
    RouteSearch(const Board& board, Engine::Random& random) : _board(board), _random(random) {}

    std::optional<std::vector<Cell>> Find(int length) {
        for (int tries = 0; tries < 20; ++tries) {
            _route.assign(1, _board.CellOf(_random.Range(0, _board.CellCount())));
            _budget = 400;
            if (Extend(length)) return _route;
        }
        return std::nullopt;
    }

private:
    bool Extend(int length) {
        if (static_cast<int>(_route.size()) == length) return true;
        if (--_budget < 0) return false;
        std::vector<Direction> directions(ALL_DIRECTIONS.begin(), ALL_DIRECTIONS.end());
        Shuffle(directions, _random);
        for (Direction d : directions) {
            const Cell next = Neighbour(_route.back(), d);
            if (!_board.Contains(next) || std::find(_route.begin(), _route.end(), next) != _route.end()) continue;
            _route.push_back(next);
            if (Extend(length)) return true;
            _route.pop_back();
        }
        return false;
    }

    const Board& _board;
    Engine::Random& _random;
    std::vector<Cell> _route;
    int _budget = 0;
};

bool Chance(Engine::Random& random, int percent) { return random.Range(0, 100) < percent; }

// A straight lays the same track at r and r + 180: one that cannot turn is laid at 0 or 90,
// so equal pieces look alike; a turning one may show either angle.
int TrackRotation(PieceKind piece, int rotation, bool rotatable, Engine::Random& random) {
    if (piece != PieceKind::Straight) return rotation;
    return rotation % 180 + (rotatable ? 180 * random.Range(0, 2) : 0);
}

Tile TrackTile(PieceKind piece, int rotation, const LevelPlan& plan, Engine::Random& random) {
    Tile tile = MakeTile(piece, 0);
    if (plan.mode == ROTATION_MODE) {
        tile.isRotatable = true;
        tile.isFixed = true;
    } else {
        tile.isRotatable = Chance(random, plan.rotatablePercent);
        tile.isFixed = Chance(random, plan.fixedTrackPercent);
    }
    tile.rotation = TrackRotation(piece, rotation, tile.isRotatable, random);
    return tile;
}

// Rotation levels that mix in a slide free one track tile to move: picks a middle route cell
// with a free neighbour and moves that neighbour to the front of `rest`, where the empty cells
// are taken from. Returns the freed cell, or nothing when no route cell has a free neighbour.
std::optional<Cell> FreeTrackTile(const std::vector<Cell>& route, std::vector<Cell>& rest, Engine::Random& random) {
    std::vector<size_t> middle;
    for (size_t i = 1; i + 1 < route.size(); ++i) middle.push_back(i);
    Shuffle(middle, random);
    for (size_t i : middle) {
        for (size_t j = 0; j < rest.size(); ++j) {
            if (!DirectionBetween(route[i], rest[j])) continue;
            std::swap(rest[0], rest[j]);
            return route[i];
        }
    }
    return std::nullopt;
}

// The solved board: the track along `route`, then empty cells, blocks and decoys elsewhere.
Board LaySolvedBoard(const LevelPlan& plan, const std::vector<Cell>& route, Engine::Random& random) {
    Board board(plan.columns, plan.rows);
    const Direction startEnd = *DirectionBetween(route[0], route[1]);
    board.AddTile(route[0], MakeTile(PieceKind::Start, static_cast<int>(startEnd) * 90));
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        const uint8_t ends = Bit(*DirectionBetween(route[i], route[i - 1])) | Bit(*DirectionBetween(route[i], route[i + 1]));
        const PieceKind piece = RotationForEnds(PieceKind::Straight, ends) ? PieceKind::Straight : PieceKind::Curve;
        board.AddTile(route[i], TrackTile(piece, *RotationForEnds(piece, ends), plan, random));
    }
    const uint8_t goalEnd = Bit(*DirectionBetween(route.back(), route[route.size() - 2]));
    board.AddTile(route.back(), MakeTile(PieceKind::Goal, *RotationForEnds(PieceKind::Goal, goalEnd)));

    std::vector<Cell> rest;
    for (int index = 0; index < board.CellCount(); ++index) {
        if (board.TileAt(board.CellOf(index)) == nullptr) rest.push_back(board.CellOf(index));
    }
    Shuffle(rest, random);
    const std::optional<Cell> freed = plan.mixesSlides ? FreeTrackTile(route, rest, random) : std::nullopt;
    const size_t empties = std::min(rest.size(), static_cast<size_t>(plan.empties));
    const size_t blocks = std::min(rest.size() - empties, static_cast<size_t>(plan.blocks));
    for (size_t i = empties; i < rest.size(); ++i) {
        if (i < empties + blocks) {
            board.AddTile(rest[i], MakeTile(PieceKind::Block, 0));
            continue;
        }
        const PieceKind piece = random.Range(0, 2) == 0 ? PieceKind::Straight : PieceKind::Curve;
        board.AddTile(rest[i], TrackTile(piece, random.Range(0, 4) * 90, plan, random));
    }
    if (freed) board.TileAt(*freed)->isFixed = false;
    return board;
}

// The moves after which the solver's lower bound on the remaining moves is highest.
std::vector<Move> HardestMoves(const Board& board, const std::vector<Move>& moves) {
    const SearchSpace space(board, {});
    LowerBound bound(space);
    std::vector<CellCode> state = space.InitialState();
    std::vector<Move> hardest;
    int best = -1;
    for (const Move& move : moves) {
        CellCode& from = state[static_cast<size_t>(board.IndexOf(move.from))];
        CellCode& to = state[static_cast<size_t>(board.IndexOf(move.to))];
        const CellCode before = from;
        if (move.kind == MoveKind::Slide) std::swap(from, to);
        else from = space.Turned(from);
        const uint8_t estimate = bound.Estimate(state.data(), NO_WAY - 1);
        const int value = estimate == NO_WAY ? -1 : estimate;
        if (move.kind == MoveKind::Slide) std::swap(from, to);
        else from = before;
        if (value > best) hardest.clear();
        if (value >= best) {
            best = value;
            hardest.push_back(move);
        }
    }
    return hardest;
}

bool Undoes(const Move& move, const std::optional<Move>& previous) {
    return previous && move.kind == MoveKind::Slide && previous->kind == MoveKind::Slide && move.from == previous->to &&
           move.to == previous->from;
}

// Plays `count` legal moves, never sliding a tile straight back. Most moves are picked among
// those that push the solver's lower bound highest, the rest at random: a purely random walk
// mostly shuffles decoys and undoes itself, leaving boards a few moves from solved.
void Scramble(Board& board, int count, std::optional<Move>& previous, Engine::Random& random) {
    for (int i = 0; i < count; ++i) {
        std::vector<Move> moves = board.LegalMoves();
        std::erase_if(moves, [&](const Move& move) { return Undoes(move, previous); });
        if (moves.empty()) return;
        if (Chance(random, GUIDED_MOVE_PERCENT)) moves = HardestMoves(board, moves);
        const Move move = moves[static_cast<size_t>(random.Range(0, static_cast<int>(moves.size())))];
        board.Apply(move);
        previous = move;
    }
}

// Slides a tile off the track first, so the level needs a slide back (or another way round).
void FirstSlide(Board& board, std::optional<Move>& previous, Engine::Random& random) {
    std::vector<Move> slides = board.LegalMoves();
    std::erase_if(slides, [](const Move& move) { return move.kind != MoveKind::Slide; });
    if (slides.empty()) return;
    previous = slides[static_cast<size_t>(random.Range(0, static_cast<int>(slides.size())))];
    board.Apply(*previous);
}

// True when turns alone cannot finish `board` within `moves`: with every tile held in place
// the solver finds nothing that short.
bool NeedsSlide(const Board& board, int moves) {
    Board turnsOnly = board;
    for (const Tile& tile : board.Tiles()) turnsOnly.TileById(tile.id).isFixed = true;
    return !Solve(turnsOnly, SolveRequest{{}, SolverLimits{moves, 1'000'000}}).IsSolved();
}

// Scrambles a freshly laid board until its minimal solution reaches the plan's range; returns
// that solution, or nothing when the board gets too hard (or too costly to prove) first.
std::optional<Solution> ScrambleIntoRange(const LevelPlan& plan, Board& board, Engine::Random& random, size_t& states) {
    std::optional<Move> previous;
    if (plan.mixesSlides) FirstSlide(board, previous, random);
    int moves = plan.scrambleMoves;
    for (int round = 0; round < MAX_SCRAMBLE_ROUNDS; ++round) {
        Scramble(board, moves, previous, random);
        if (WalkBoard(board).IsComplete()) {
            moves = 2;
            continue;
        }
        Solution solution = Solve(board, SolveRequest{{}, SolverLimits{plan.maxMoves, plan.stateBudget}});
        states = solution.statesSeen;
        if (!solution.IsSolved()) return std::nullopt;
        const int found = static_cast<int>(solution.moves.size());
        if (found >= plan.minMoves) {
            if (plan.mixesSlides && !NeedsSlide(board, found)) return std::nullopt;
            return solution;
        }
        moves = std::max(2, plan.minMoves - found + 1);
    }
    return std::nullopt;
}

// True when the solver, with its default limits as the game's bot calls it, proves the level
// within the plan's state budget, both for any route and for one over all the stars.
bool IsCheapForTheBot(const LevelPlan& plan, const Level& level) {
    std::vector<int> stars;
    for (const Tile& tile : level.board.Tiles()) {
        if (tile.star) stars.push_back(tile.id);
    }
    SolverLimits limits;
    limits.maxStates = plan.stateBudget;
    for (const SolveRequest& request : {SolveRequest{{}, limits}, SolveRequest{stars, limits}}) {
        const Solution solution = Solve(level.board, request);
        if (!solution.IsSolved() || static_cast<int>(solution.moves.size()) != level.minimalMoves) return false;
    }
    return true;
}

// The finished level for `start` and its minimal `moves`: stars on three middle tiles of the
// solved route, spread along it, and one hint piece per route tile from start to goal.
// Nothing when the route has fewer than three tiles between start and goal.
std::optional<Level> FinishLevel(const LevelPlan& plan, const Board& start, const std::vector<Move>& moves) {
    Board solved = start;
    for (const Move& move : moves) solved.Apply(move);
    const Walk walk = WalkBoard(solved);
    if (!walk.IsComplete() || walk.route.size() < STARS_PER_LEVEL + 2) return std::nullopt;
    Level level;
    level.name = plan.name;
    level.mode = plan.mode;
    level.pack = plan.pack;
    level.level = plan.level;
    level.seed = plan.seed;
    level.minimalMoves = static_cast<int>(moves.size());
    level.board = start;
    const int middle = static_cast<int>(walk.route.size()) - 2;
    for (int k = 1; k <= STARS_PER_LEVEL; ++k) {
        const Cell cell = walk.route[static_cast<size_t>(k * (middle + 1) / (STARS_PER_LEVEL + 1))];
        level.board.TileById(solved.TileAt(cell)->id).star = true;
    }
    for (Cell cell : walk.route) {
        const Tile& tile = *solved.TileAt(cell);
        level.hints.push_back({cell, tile.piece, tile.rotation});
    }
    return level;
}

// `board` with the tile on `cell` taken away (tiles keep their row-major order).
Board WithoutTile(const Board& board, Cell cell) {
    Board thinned(board.Columns(), board.Rows());
    for (int index = 0; index < board.CellCount(); ++index) {
        const Cell at = board.CellOf(index);
        if (at != cell && board.TileAt(at)) thinned.AddTile(at, *board.TileAt(at));
    }
    return thinned;
}

// The track pieces the solved route does not use and `moves` never touch: taking one away
// leaves the solution as it is.
std::vector<Cell> SpareDecoys(const Level& level, const std::vector<Move>& moves) {
    std::vector<Cell> spare;
    for (int index = 0; index < level.board.CellCount(); ++index) {
        const Cell cell = level.board.CellOf(index);
        const Tile* tile = level.board.TileAt(cell);
        if (!tile || (tile->piece != PieceKind::Straight && tile->piece != PieceKind::Curve)) continue;
        const bool moved = std::any_of(moves.begin(), moves.end(), [&](const Move& move) { return move.from == cell; });
        const bool onRoute = std::any_of(level.hints.begin(), level.hints.end(), [&](const HintPiece& hint) { return hint.cell == cell; });
        if (!moved && !onRoute) spare.push_back(cell);
    }
    return spare;
}

// Track pieces off the solved route, counted on the starting board.
int DecoyCount(const Level& level) {
    int track = 0;
    for (const Tile& tile : level.board.Tiles()) {
        if (tile.piece == PieceKind::Straight || tile.piece == PieceKind::Curve) ++track;
    }
    return track - static_cast<int>(level.hints.size()) + 2;
}

// Takes spare decoys away, in an order of the level's own, until the plan's limit is met; a
// decoy whose absence would open a shorter solution stays. True when the limit is met.
bool ThinDecoys(const LevelPlan& plan, Level& level, const std::vector<Move>& moves, Engine::Random& random) {
    if (!plan.decoys) return true;
    std::vector<Cell> spare = SpareDecoys(level, moves);
    Shuffle(spare, random);
    for (Cell cell : spare) {
        if (DecoyCount(level) <= *plan.decoys) break;
        Board thinned = WithoutTile(level.board, cell);
        const Solution solution = Solve(thinned, SolveRequest{{}, SolverLimits{level.minimalMoves, plan.stateBudget}});
        if (static_cast<int>(solution.moves.size()) == level.minimalMoves) level.board = std::move(thinned);
    }
    return DecoyCount(level) <= *plan.decoys;
}

}  // namespace

GenerationResult GenerateLevel(const LevelPlan& plan) {
    GenerationResult result;
    Engine::Random random(plan.seed);
    const Board empty(plan.columns, plan.rows);
    for (result.attempts = 1; result.attempts <= MAX_ATTEMPTS; ++result.attempts) {
        const int length = random.Range(plan.routeMin, plan.routeMax + 1) + 2;
        const std::optional<std::vector<Cell>> route = RouteSearch(empty, random).Find(length);
        if (!route) continue;
        Board board = LaySolvedBoard(plan, *route, random);
        const std::optional<Solution> solution = ScrambleIntoRange(plan, board, random, result.solverStates);
        if (!solution) continue;
        result.level = FinishLevel(plan, board, solution->moves);
        if (result.level && ThinDecoys(plan, *result.level, solution->moves, random) && IsCheapForTheBot(plan, *result.level)) {
            return result;
        }
        result.level.reset();
    }
    result.attempts = MAX_ATTEMPTS;
    result.error = plan.name + ": no board within " + std::to_string(MAX_ATTEMPTS) + " attempts had a minimal solution of " +
                   std::to_string(plan.minMoves) + ".." + std::to_string(plan.maxMoves) + " moves provable within " +
                   std::to_string(plan.stateBudget) + " solver states on " + std::to_string(plan.columns) + "x" +
                   std::to_string(plan.rows);
    return result;
}

}  // namespace Levels
