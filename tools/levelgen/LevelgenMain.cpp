// The `levelgen` tool: regenerates the shipped level files from their seeds (all, or one with
// --only), into content/levels or --out DIR, and can draw a contact sheet PNG for review.
// Exits non-zero, writing nothing, when some level cannot meet its plan.
#include "ContactSheet.h"
#include "LevelBatch.h"
#include "LevelCatalog.h"
#include "levels/LevelFile.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Levels::Level;
using Levels::LevelPlan;

const char* const USAGE =
    "usage: levelgen [--all] [--only NAME]... [--out DIR] [--sheet FILE.png] [--threads N]\n"
    "  --all          regenerate every shipped level (the default)\n"
    "  --only NAME    regenerate only this level, e.g. LP1_level-3 (may repeat)\n"
    "  --out DIR      write the level files here (default: the source tree's content/levels)\n"
    "  --sheet FILE   draw a PNG of every level's starting board; without --all or --only it\n"
    "                 draws the level files already in the output folder\n"
    "  --threads N    worker threads (default: the machine's cores)\n";

// When both are given, all wins over only: SelectPlans then takes the whole catalog and never
// looks at the names.
struct Options {
    bool all = false;
    std::vector<std::string> only;
    std::string out = PATHWELL_LEVELS_DIR;
    std::string sheet;
    // hardware_concurrency may return 0 when the count is unknown, so the max keeps the default at
    // one worker or more.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

// Reads the arguments left to right. An option that takes a value also requires that an argument
// follows it, so a trailing --out matches no branch and ends in false, just as an unknown word
// does. The ++i inside a branch steps over the value, which keeps the loop from reading it as an
// option.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--all") options.all = true;
        else if (arg == "--only" && hasValue) options.only.push_back(argv[++i]);
        else if (arg == "--out" && hasValue) options.out = argv[++i];
        else if (arg == "--sheet" && hasValue) options.sheet = argv[++i];
        else if (arg == "--threads" && hasValue) options.threads = std::max(1, std::atoi(argv[++i]));
        else return false;
    }
    // No arguments at all means a full regeneration. With --sheet alone, all stays false and only
    // stays empty, and Run takes that combination as the request to draw the files already on
    // disk.
    if (options.only.empty() && options.sheet.empty()) options.all = true;
    return true;
}

// Plans follow the order of the names on the command line, and a name given twice yields its plan
// twice. One unknown name rejects the whole selection before anything is generated.
bool SelectPlans(const Options& options, std::vector<LevelPlan>& plans) {
    if (options.all) {
        plans = Levels::ShippedLevels();
        return true;
    }
    for (const std::string& name : options.only) {
        const std::optional<LevelPlan> plan = Levels::FindShippedLevel(name);
        if (!plan) {
            std::fprintf(stderr, "levelgen: no shipped level is called %s\n", name.c_str());
            return false;
        }
        plans.push_back(*plan);
    }
    return true;
}

// Goes through the catalog, not the folder, so the sheet gets the levels in pack order and other
// files there are ignored. Each shipped level must be present and readable: the first that is not
// ends the reading, with the levels before it left in the vector.
bool ReadExistingLevels(const std::string& directory, std::vector<Level>& levels) {
    for (const LevelPlan& plan : Levels::ShippedLevels()) {
        Levels::LevelReadResult read = Levels::ReadLevelFile(std::filesystem::path(directory) / (plan.name + ".json"));
        if (!read.level) return false;  // the reader logged the file and the problem
        levels.push_back(std::move(*read.level));
    }
    return true;
}

// Pairs plans and results by index, which holds because the batch keeps its results in the order
// of the plans. Failed levels are skipped here; their messages are in the batch's errors.
void PrintSummary(const std::vector<LevelPlan>& plans, const Levels::BatchResult& batch) {
    for (size_t i = 0; i < plans.size(); ++i) {
        const Levels::GenerationResult& result = batch.results[i];
        if (!result.level) continue;
        std::printf("%-13s %dx%d  %2d moves (wanted %d..%d)  attempts %3d  solver states %zu\n", plans[i].name.c_str(),
                    plans[i].columns, plans[i].rows, result.level->minimalMoves, plans[i].minMoves, plans[i].maxMoves,
                    result.attempts, result.solverStates);
    }
}

// The levels come either from generating or from the output folder, and the sheet at the end is
// drawn from whichever it was. Returns 0 on success, 1 when generating, reading, writing or
// drawing fails, and 2 for an unknown level name, the same code main gives for bad arguments.
int Run(const Options& options) {
    std::vector<Level> levels;
    if (options.all || !options.only.empty()) {
        std::vector<LevelPlan> plans;
        if (!SelectPlans(options, plans)) return 2;
        const auto begin = std::chrono::steady_clock::now();
        const Levels::BatchResult batch = Levels::GenerateLevels(plans, options.threads);
        // Stops the clock before the summary and the writing, so the time printed below covers
        // generation only.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        PrintSummary(plans, batch);
        for (const std::string& error : batch.errors) std::fprintf(stderr, "levelgen: %s\n", error.c_str());
        if (!batch.Succeeded()) {
            std::fprintf(stderr, "levelgen: nothing written\n");
            return 1;
        }
        // Dereferencing each level relies on the check above: a failed level leaves an error in
        // the batch, and Run has then already returned.
        for (const Levels::GenerationResult& result : batch.results) levels.push_back(*result.level);
        std::string error;
        if (!Levels::WriteLevelFiles(levels, options.out, error)) {
            std::fprintf(stderr, "levelgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("%zu levels written to %s in %.2f s on %d threads\n", levels.size(), options.out.c_str(), seconds, options.threads);
    } else if (!ReadExistingLevels(options.out, levels)) {
        return 1;
    }
    // Comes after the level files are in place, so a sheet that cannot be drawn gives exit code 1
    // but leaves the new files there. With --only the sheet shows just the chosen levels.
    if (!options.sheet.empty()) {
        std::string error;
        if (!Levels::DrawContactSheet(levels, options.sheet, error)) {
            std::fprintf(stderr, "levelgen: %s\n", error.c_str());
            return 1;
        }
        std::printf("contact sheet of %zu levels written to %s\n", levels.size(), options.sheet.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    return Run(options);
}
