/*
 * Runs an A* search over packed boards. Run stores the initial board, then keeps taking the best
 * entry from _open, tests it with IsGoal and otherwise has Expand generate its slides and turns.
 * Offer looks each result up in NodeStore, adds it if new or reparents it if reached in fewer
 * moves, and queues it if it can still finish within the depth. Node indexes link the parts: they
 * lead to a board's cells, parent and costs, and stay valid while the store grows, unlike pointers
 * from State.
 */
#include "solver/Solver.h"

#include "solver/LowerBound.h"
#include "solver/PathJudge.h"
#include "solver/SearchSpace.h"

#include <algorithm>
#include <cstring>
#include <queue>

namespace Levels {
namespace {

// Every stored board: its packed cells live in one arena, the rest in parallel arrays.
class NodeStore {
public:
    // The slot count must be a power of two, since `& (size - 1)` stands in for a modulo; -1 marks
    // a free slot.
    explicit NodeStore(int cellCount) : _cellCount(cellCount), _slots(1u << 12, -1) {}

    int Size() const { return static_cast<int>(_g.size()); }
    // The pointer is good until the next Add, which may move the arena.
    const CellCode* State(int node) const { return &_arena[static_cast<size_t>(node) * _cellCount]; }

    // The node holding `state`, or -1.
    int Find(const CellCode* state, uint64_t hash) const {
        // Linear probing; at least half the slots are free, so the loop meets a -1 and ends.
        for (size_t slot = hash & (_slots.size() - 1);; slot = (slot + 1) & (_slots.size() - 1)) {
            const int node = _slots[slot];
            if (node < 0) return -1;
            if (_hash[static_cast<size_t>(node)] == hash && std::memcmp(State(node), state, static_cast<size_t>(_cellCount)) == 0) return node;
        }
    }

    // Does not look for duplicates, so the caller must first have had -1 from Find.
    int Add(const CellCode* state, uint64_t hash, int parent, Move move, uint8_t g, uint8_t h) {
        const int node = Size();
        _arena.insert(_arena.end(), state, state + _cellCount);
        _hash.push_back(hash);
        _parent.push_back(parent);
        _move.push_back(move);
        _g.push_back(g);
        _h.push_back(h);
        // Grow reinserts all nodes, the new one included, so Insert must not run as well. With
        // 4096 slots, the 2049th node triggers it.
        if (static_cast<size_t>(Size()) * 2 > _slots.size()) Grow();
        else Insert(node);
        return node;
    }

    // The cells do not change, so the hash slot and the stored h stay as they are.
    void Reparent(int node, int parent, Move move, uint8_t g) {
        _parent[static_cast<size_t>(node)] = parent;
        _move[static_cast<size_t>(node)] = move;
        _g[static_cast<size_t>(node)] = g;
    }

    uint8_t G(int node) const { return _g[static_cast<size_t>(node)]; }
    uint8_t H(int node) const { return _h[static_cast<size_t>(node)]; }

    std::vector<Move> MovesTo(int node) const {
        std::vector<Move> moves;
        // The root has parent -1 and its move is a placeholder, so it is left out.
        for (; _parent[static_cast<size_t>(node)] >= 0; node = _parent[static_cast<size_t>(node)]) moves.push_back(_move[static_cast<size_t>(node)]);
        std::reverse(moves.begin(), moves.end());
        return moves;
    }

private:
    void Insert(int node) {
        size_t slot = _hash[static_cast<size_t>(node)] & (_slots.size() - 1);
        while (_slots[slot] >= 0) slot = (slot + 1) & (_slots.size() - 1);
        _slots[slot] = node;
    }

    void Grow() {
        _slots.assign(_slots.size() * 2, -1);
        for (int node = 0; node < Size(); ++node) Insert(node);
    }

    int _cellCount;
    std::vector<int> _slots;
    // Holds _cellCount bytes per node, so with 30 cells node 3 starts at 90.
    std::vector<CellCode> _arena;
    std::vector<uint64_t> _hash;
    std::vector<int> _parent;
    std::vector<Move> _move;
    std::vector<uint8_t> _g;
    std::vector<uint8_t> _h;
};

uint64_t HashState(const CellCode* state, int cellCount) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = 0; i < cellCount; ++i) hash = (hash ^ state[i]) * 0x100000001b3ull;
    // Folds high bits into the low ones, which pick the slot.
    return hash ^ (hash >> 29);
}

struct OpenEntry {
    // These are copies of the node's costs at the time it was queued; comparing g with the store
    // later shows whether the entry is outdated.
    uint8_t f;
    uint8_t h;
    uint8_t g;
    int node;
};

// Lowest f first; among equals the deeper board (lower h), then the older node, so the search
// is deterministic and runs straight down when the bound is exact.
struct LaterFirst {
    bool operator()(const OpenEntry& a, const OpenEntry& b) const {
        // std::priority_queue puts the greatest element on top, so true means that `a` comes out
        // later.
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.node > b.node;
    }
};

class AStar {
public:
    AStar(const Board& board, const SolveRequest& request)
        : _board(board), _request(request), _space(board, request.routeTiles), _bound(_space), _nodes(_space.CellCount()) {}

    Solution Run() {
        Solution solution;
        if (_space.StartCell() < 0) return solution;
        const std::vector<CellCode>& initial = _space.InitialState();
        // Keeps g, h and the sum of a queued entry within a byte, clear of NO_WAY.
        const int depth = std::min(_request.limits.maxDepth, 250);
        const uint8_t h = _bound.Estimate(initial.data(), depth);
        if (h == NO_WAY) return solution;
        Push(_nodes.Add(initial.data(), HashState(initial.data(), _space.CellCount()), -1, Move{}, 0, h));

        std::vector<CellCode> child(static_cast<size_t>(_space.CellCount()));
        while (!_open.empty()) {
            const OpenEntry entry = _open.top();
            _open.pop();
            if (entry.g != _nodes.G(entry.node)) continue;  // a shorter way reached it since
            const CellCode* state = _nodes.State(entry.node);
            // The goal is tested when a board leaves the queue, not when it is stored: one stored
            // at 7 moves still has to wait for entries with f below 7, which might finish sooner.
            if (IsGoal(state, solution.route)) {
                solution.status = SolveStatus::Solved;
                solution.moves = _nodes.MovesTo(entry.node);
                break;
            }
            if (entry.g >= depth) continue;
            // Expand fails only at the state limit; the search then ends unsolved although entries
            // may remain.
            if (!Expand(entry.node, child, depth)) break;
        }
        solution.statesSeen = static_cast<size_t>(_nodes.Size());
        if (!solution.IsSolved()) solution.route.clear();
        return solution;
    }

private:
    void Push(int node) {
        _open.push({static_cast<uint8_t>(_nodes.G(node) + _nodes.H(node)), _nodes.H(node), _nodes.G(node), node});
    }

    bool IsGoal(const CellCode* state, std::vector<Cell>& route) const {
        std::vector<uint8_t> ends(static_cast<size_t>(_space.CellCount()));
        for (int cell = 0; cell < _space.CellCount(); ++cell) ends[static_cast<size_t>(cell)] = _space.Ends(state[cell]);
        Walk walk = WalkTrack(_space.Columns(), ends, _board.CellOf(_space.StartCell()));
        if (!walk.IsComplete()) return false;
        for (int tile : _request.routeTiles) {
            const bool onRoute = std::any_of(walk.route.begin(), walk.route.end(), [&](Cell cell) {
                // A tracked tile has a class of its own, so its code identifies exactly that tile.
                return _space.TrackedTile(state[_board.IndexOf(cell)]) == tile;
            });
            if (!onRoute) return false;
        }
        route = std::move(walk.route);
        return true;
    }

    // Adds every child of `node`; false when the state limit is reached.
    bool Expand(int node, std::vector<CellCode>& child, int depth) {
        const int cells = _space.CellCount();
        // Works on a copy because Offer may grow the arena, and a pointer into it would dangle.
        std::memcpy(child.data(), _nodes.State(node), static_cast<size_t>(cells));
        for (int to = 0; to < cells; ++to) {
            if (child[static_cast<size_t>(to)] != EMPTY_CODE) continue;
            for (Direction d : ALL_DIRECTIONS) {
                const int from = _space.NeighbourIndex(to, d);
                if (from < 0 || !_space.CanSlide(child[static_cast<size_t>(from)])) continue;
                // The target cell is empty, so a swap is the slide, and the same swap undoes it
                // before the next candidate.
                std::swap(child[static_cast<size_t>(from)], child[static_cast<size_t>(to)]);
                const bool fits = Offer(node, child, Move::Slide(_board.CellOf(from), _board.CellOf(to)), depth);
                std::swap(child[static_cast<size_t>(from)], child[static_cast<size_t>(to)]);
                if (!fits) return false;
            }
        }
        for (int at = 0; at < cells; ++at) {
            const CellCode code = child[static_cast<size_t>(at)];
            if (!_space.CanTurn(code)) continue;
            child[static_cast<size_t>(at)] = _space.Turned(code);
            const bool fits = Offer(node, child, Move::Turn(_board.CellOf(at)), depth);
            child[static_cast<size_t>(at)] = code;
            if (!fits) return false;
        }
        return true;
    }

    // Stores a child board unless a route of at most `g` moves already reached it. Boards that
    // can never be completed are kept too (marked NO_WAY) so their bound is not recomputed.
    // False when the state limit is reached.
    bool Offer(int parent, const std::vector<CellCode>& child, Move move, int depth) {
        const uint8_t g = static_cast<uint8_t>(_nodes.G(parent) + 1);
        const uint64_t hash = HashState(child.data(), _space.CellCount());
        const int existing = _nodes.Find(child.data(), hash);
        if (existing >= 0) {
            if (_nodes.G(existing) <= g) return true;
            // The improved board is queued again if it can still finish in time, and expanding it
            // anew passes the lower g on to its children.
            _nodes.Reparent(existing, parent, move, g);
            if (IsWorthExpanding(existing, depth)) Push(existing);
            return true;
        }
        if (static_cast<size_t>(_nodes.Size()) >= _request.limits.maxStates) return false;
        // The cap is the whole depth, not what is left after g, because h is stored and the board
        // may later be reached in fewer moves. With depth 60, h 25 at g 40 is not queued, but at g
        // 30 it is.
        uint8_t h = _bound.Estimate(child.data(), depth);
        // Path-max: a child can be at most one move closer than its parent.
        if (h != NO_WAY) h = std::max<uint8_t>(h, static_cast<uint8_t>(std::max(0, _nodes.H(parent) - 1)));
        // With h 6 for the parent and an estimate of 3 for the child, h is now 5.
        const int node = _nodes.Add(child.data(), hash, parent, move, g, h);
        if (IsWorthExpanding(node, depth)) Push(node);
        return true;
    }

    bool IsWorthExpanding(int node, int depth) const {
        return _nodes.H(node) != NO_WAY && _nodes.G(node) + _nodes.H(node) <= depth;
    }

    const Board& _board;
    const SolveRequest& _request;
    // Members are initialised in declaration order: _bound refers to _space, and _nodes takes its
    // cell count from it.
    SearchSpace _space;
    LowerBound _bound;
    NodeStore _nodes;
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, LaterFirst> _open;
};

}  // namespace

Solution Solve(const Board& board, const SolveRequest& request) { return AStar(board, request).Run(); }

}  // namespace Levels
