// Generating and writing many levels at once: levels are made in parallel (each from its own
// seed, so the result does not depend on the thread count), checked to be distinct, and
// written all-or-nothing: every file goes to a temporary name first and is renamed only once
// all of them were written.
#pragma once

#include "Generator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Levels {

struct BatchResult {
    std::vector<GenerationResult> results;  // in the order of the plans
    std::vector<std::string> errors;        // failed levels and duplicate boards

    bool Succeeded() const { return errors.empty(); }
};

// Generates every plan on `threads` worker threads (at least 1).
BatchResult GenerateLevels(const std::vector<LevelPlan>& plans, int threads);

// One error per level whose starting board repeats an earlier level's.
std::vector<std::string> FindDuplicateBoards(const std::vector<Level>& levels);

// Writes each level to `directory`/<name>.json. All files are written to temporary names and
// renamed at the end, so a failure leaves the directory as it was (error set, false returned).
bool WriteLevelFiles(const std::vector<Level>& levels, const std::filesystem::path& directory, std::string& error);

}  // namespace Levels
