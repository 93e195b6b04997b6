// Speed of the solver over every shipped level (median and worst solve, with and without the
// star tiles the bot asks for) and of generating one pack. Reads the levels from the build's
// content folder, or from $PATHWELL_CONTENT when set.
#include "levelgen/Generator.h"
#include "levelgen/LevelCatalog.h"
#include "levels/LevelFile.h"
#include "solver/Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

using namespace Levels;

// The files are read on the first call and kept for the rest of the run, so both solver benchmarks
// share one set of boards and, as they call this before their timing loop, no file access is
// timed.
const std::vector<Level>& ShippedLevelFiles() {
    static const std::vector<Level> levels = [] {
        const char* content = std::getenv("PATHWELL_CONTENT");
        const std::filesystem::path dir = std::filesystem::path(content != nullptr ? content : PATHWELL_CONTENT_DIR) / "levels";
        std::vector<Level> read;
        for (const LevelPlan& plan : ShippedLevels()) {
            // A level that can't be read is left out without an error, so the list can be shorter
            // than the plan; the "levels" counter shows how many were really solved.
            if (LevelReadResult result = ReadLevelFile(dir / (plan.name + ".json")); result.level) read.push_back(std::move(*result.level));
        }
        return read;
    }();
    return levels;
}

std::vector<int> StarTiles(const Board& board) {
    std::vector<int> stars;
    for (const Tile& tile : board.Tiles()) {
        if (tile.star) stars.push_back(tile.id);
    }
    return stars;
}

// Solves every shipped level once per iteration; reports the median and worst single solve.
void SolveEveryLevel(benchmark::State& state, bool withStars) {
    const std::vector<Level>& levels = ShippedLevelFiles();
    // The median and worst lookups below index into the results, so they need at least one level.
    if (levels.empty()) {
        state.SkipWithError("no level files found");
        return;
    }
    // One slot per level, in the order of the levels, overwritten on each iteration: the counters
    // describe the last pass only.
    std::vector<double> milliseconds(levels.size());
    std::string worstName;
    size_t unsolved = 0;
    for (auto _ : state) {
        unsolved = 0;
        for (size_t i = 0; i < levels.size(); ++i) {
            // Built before the clock starts, so gathering the star ids counts towards the
            // iteration's time but not the level's own.
            const SolveRequest request{withStars ? StarTiles(levels[i].board) : std::vector<int>{}, {}};
            const auto begin = std::chrono::steady_clock::now();
            const Solution solution = Solve(levels[i].board, request);
            milliseconds[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            unsolved += solution.IsSolved() ? 0 : 1;
            benchmark::DoNotOptimize(solution.moves.data());
        }
    }
    const size_t worst = static_cast<size_t>(std::max_element(milliseconds.begin(), milliseconds.end()) - milliseconds.begin());
    // Sorting works on a copy because nth_element reorders it, while the worst index must still
    // match the level's name. With an even count this takes the upper middle: of 4 levels, index
    // 2, the third smallest.
    std::vector<double> sorted = milliseconds;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["unsolved"] = static_cast<double>(unsolved);
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["worst_ms"] = milliseconds[worst];
    state.SetLabel("worst: " + levels[worst].name);
}

void BM_SolveShippedLevels(benchmark::State& state) { SolveEveryLevel(state, false); }
void BM_SolveShippedLevelsCollectingStars(benchmark::State& state) { SolveEveryLevel(state, true); }

// Generates every level of one pack (argument: index in the pack order LP1..LP4, RP1, RP2).
void BM_GeneratePack(benchmark::State& state) {
    const std::vector<LevelPlan>& all = ShippedLevels();
    const char* packs[] = {"LP1", "LP2", "LP3", "LP4", "RP1", "RP2"};
    // The underscore ends the pack's number, so "LP1_" takes LP1_level-1 but would not take a name
    // starting with "LP10_".
    const std::string prefix = std::string(packs[state.range(0)]) + "_";
    std::vector<LevelPlan> pack;
    std::copy_if(all.begin(), all.end(), std::back_inserter(pack), [&](const LevelPlan& plan) { return plan.name.rfind(prefix, 0) == 0; });
    for (auto _ : state) {
        for (const LevelPlan& plan : pack) benchmark::DoNotOptimize(GenerateLevel(plan).level);
    }
    state.SetLabel(packs[state.range(0)]);
}

BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SolveShippedLevelsCollectingStars)->Unit(benchmark::kMillisecond)->Iterations(3);
// The range's ends are indices into the packs array, so the two must change together.
BENCHMARK(BM_GeneratePack)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
