/*
 * Generates a batch of levels on several threads, reports failures and repeated boards, and writes
 * levels as JSON files. Results keep the order of the plans, whichever thread finishes first, so
 * the error list does not depend on timing. Writing goes through temporary files, so a failed
 * write leaves existing level files untouched.
 */
#include "LevelBatch.h"

#include "levels/BoardText.h"
#include "levels/LevelFile.h"

#include <atomic>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>

namespace Levels {

BatchResult GenerateLevels(const std::vector<LevelPlan>& plans, int threads) {
    BatchResult batch;
    batch.results.resize(plans.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // The atomic counter hands each index to one thread, and the results were sized
        // beforehand, so threads write separate slots without a lock.
        for (size_t index = next++; index < plans.size(); index = next++) batch.results[index] = GenerateLevel(plans[index]);
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread works too: 4 threads means 3 workers, and 0
    // or less means none.
    for (int i = 1; i < std::max(1, threads); ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();

    std::vector<Level> levels;
    for (const GenerationResult& result : batch.results) {
        if (result.level) levels.push_back(*result.level);
        else batch.errors.push_back(result.error);
    }
    for (std::string& duplicate : FindDuplicateBoards(levels)) batch.errors.push_back(std::move(duplicate));
    return batch;
}

std::vector<std::string> FindDuplicateBoards(const std::vector<Level>& levels) {
    std::vector<std::string> errors;
    std::map<std::string, std::string> firstWithBoard;
    for (const Level& level : levels) {
        // A repeated board leaves the first entry in place, so three equal boards give two errors,
        // both naming the first level.
        const auto [found, inserted] = firstWithBoard.emplace(BoardToText(level.board), level.name);
        if (!inserted) errors.push_back(level.name + ": same starting board as " + found->second + "; give it another seed");
    }
    return errors;
}

bool WriteLevelFiles(const std::vector<Level>& levels, const std::filesystem::path& directory, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(directory, code);
    if (code) {
        error = directory.string() + ": cannot create the folder: " + code.message();
        return false;
    }
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> written;
    const auto removeWritten = [&] {
        for (const auto& [temporary, final] : written) std::filesystem::remove(temporary, code);
    };
    for (const Level& level : levels) {
        const std::filesystem::path final = directory / (level.name + ".json");
        const std::filesystem::path temporary = directory / (level.name + ".json.tmp");
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << LevelToJsonText(level);
        // Closing flushes the buffer, so a late write error shows in the check below.
        file.close();
        // Recorded before that check so that a half-written file is removed as well.
        written.emplace_back(temporary, final);
        if (!file) {
            error = temporary.string() + ": cannot be written";
            removeWritten();
            return false;
        }
    }
    for (const auto& [temporary, final] : written) {
        std::filesystem::rename(temporary, final, code);
        if (code) {
            // The message is built first because removeWritten reuses `code`. Files already
            // renamed stay replaced.
            error = final.string() + ": cannot be replaced: " + code.message();
            removeWritten();
            return false;
        }
    }
    return true;
}

}  // namespace Levels
