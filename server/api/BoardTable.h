// The boards the server keeps and the highest value the game can award on each (three stars
// for every level the board counts). Read from a JSON file:
//   {"version": 1, "boards": [{"id": "pathwell.total_stars", "maxScore": 600}, ...]}
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace PathwellServer {

class BoardTable {
public:
    // The format number of the board file this server reads.
    static constexpr int VERSION = 1;

    // Reads `file`. On a problem returns none and sets `error` to a sentence naming the file,
    // the member and what is wrong.
    static std::optional<BoardTable> Load(const std::filesystem::path& file, std::string& error);
    // Reads the text of a board file; `source` names it in errors.
    static std::optional<BoardTable> Parse(const std::string& text, const std::string& source, std::string& error);

    // The highest value of board `id`, or none when the server has no such board.
    std::optional<int64_t> MaxScore(const std::string& id) const;

private:
    std::map<std::string, int64_t> _maxScores;
};

}  // namespace PathwellServer
