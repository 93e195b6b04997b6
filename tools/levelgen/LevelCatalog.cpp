#include "LevelCatalog.h"

#include "levels/GameModes.h"
#include "levels/LevelName.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Levels {
namespace {

// One pack's curve: values at its first and last level, interpolated in between. The number
// of levels comes from the mode's size.
struct PackCurve {
    const char* mode;
    int pack;
    uint64_t seedBase;        // level n of the pack is generated from seed seedBase + n
    int firstMoves, lastMoves;
    int firstRoute, lastRoute;
    int firstEmpties, lastEmpties;
    int firstBlocks, lastBlocks;
    int firstFixed, lastFixed;  // percent of track tiles that are fixed
    int rotatablePercent;
    int largeFromLevel;       // from this level on the board is 6x6 (0: never)
    int side;                 // board side before that
    int mixedEvery;           // rotation packs: every n-th level frees a turning tile to slide (0: never)
};

constexpr PackCurve PACK_CURVES[] = {
    // mode          pack seed   moves   route  empties blocks fixed%  rot% 6x6 side mixed
    {STANDARD_MODE, 1, 100,  1, 8,   3, 6,  2, 1,   1, 2,  40, 30,  0,  0, 4, 0},
    {STANDARD_MODE, 2, 200,  5, 12,  4, 8,  2, 1,   1, 2,  40, 25,  5,  0, 4, 0},
    {STANDARD_MODE, 3, 300,  8, 18,  5, 10, 2, 1,   2, 3,  40, 25,  5,  0, 5, 0},
    {STANDARD_MODE, 4, 400,  12, 25, 6, 14, 2, 1,   2, 4,  35, 25,  5, 13, 5, 0},
    {ROTATION_MODE, 1, 1100, 3, 10,  4, 8,  0, 0,   0, 1,  100, 100, 100, 0, 4, 0},
    {ROTATION_MODE, 2, 1200, 8, 20,  6, 13, 0, 0,   1, 2,  100, 100, 100, 0, 5, 3},
};

// The first levels of each mode teach its rule: they hold only this many decoy pieces (level 1
// first), so the track to mend stands out on an open board.
constexpr int FIRST_LEVELS_DECOYS[] = {1, 2, 3};

std::optional<int> DecoysFor(const PackCurve& curve, int level) {
    if (curve.pack != 1 || level > static_cast<int>(std::size(FIRST_LEVELS_DECOYS))) return std::nullopt;
    return FIRST_LEVELS_DECOYS[level - 1];
}

int Lerp(int first, int last, double t) { return static_cast<int>(std::lround(first + (last - first) * t)); }

LevelPlan PlanFor(const PackCurve& curve, int level) {
    const int levels = ModeOf(curve.mode).levelsPerPack;
    const double t = levels > 1 ? static_cast<double>(level - 1) / (levels - 1) : 0.0;
    LevelPlan plan;
    plan.mode = curve.mode;
    plan.pack = curve.pack;
    plan.level = level;
    plan.name = FormatLevelName({plan.mode, plan.pack, level});
    plan.seed = curve.seedBase + static_cast<uint64_t>(level);
    const bool large = curve.largeFromLevel > 0 && level >= curve.largeFromLevel;
    plan.columns = large ? 6 : curve.side;
    plan.rows = plan.columns;
    const int moves = Lerp(curve.firstMoves, curve.lastMoves, t);
    plan.minMoves = level == 1 && curve.firstMoves == 1 ? 1 : moves;
    plan.maxMoves = level == 1 && curve.firstMoves == 1 ? 1 : moves + 1;
    const int route = Lerp(curve.firstRoute, curve.lastRoute, t);
    plan.routeMin = std::max(3, route - 1);
    plan.routeMax = route + 1;
    plan.empties = Lerp(curve.firstEmpties, curve.lastEmpties, t);
    plan.blocks = Lerp(curve.firstBlocks, curve.lastBlocks, t);
    plan.decoys = DecoysFor(curve, level);
    plan.fixedTrackPercent = Lerp(curve.firstFixed, curve.lastFixed, t);
    plan.rotatablePercent = curve.rotatablePercent;
    if (curve.mixedEvery > 0 && level % curve.mixedEvery == 0) {
        plan.mixesSlides = true;
        plan.empties = std::max(plan.empties, 1);
    }
    plan.scrambleMoves = std::max(1, moves + moves / 2);
    return plan;
}

std::vector<LevelPlan> BuildCatalog() {
    std::vector<LevelPlan> plans;
    for (const PackCurve& curve : PACK_CURVES) {
        const int levels = ModeOf(curve.mode).levelsPerPack;
        for (int level = 1; level <= levels; ++level) plans.push_back(PlanFor(curve, level));
    }
    return plans;
}

}  // namespace

const std::vector<LevelPlan>& ShippedLevels() {
    static const std::vector<LevelPlan> plans = BuildCatalog();
    return plans;
}

std::optional<LevelPlan> FindShippedLevel(std::string_view name) {
    for (const LevelPlan& plan : ShippedLevels()) {
        if (plan.name == name) return plan;
    }
    return std::nullopt;
}

}  // namespace Levels
