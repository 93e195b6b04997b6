// The one reader of the board file.
#include "api/BoardTable.h"

#include "platform/serviceprotocol/Identifiers.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace PathwellServer {
namespace {

using Json = nlohmann::json;

// Fills `boards` from `document`; returns what is wrong, empty when nothing.
std::string ReadBoards(const Json& document, std::map<std::string, int64_t>& boards) {
    // Each check returns at once, so the caller hears of the first problem only, and `boards` may
    // by then hold the entries read before it.
    if (!document.is_object()) return "the file must hold a JSON object";
    const auto version = document.find("version");
    // The type is tested before get, which would throw on a string. A version written 1.0 parses
    // as a floating-point number and is refused too.
    if (version == document.end() || !version->is_number_integer() || version->get<int64_t>() != BoardTable::VERSION) {
        return "\"version\" must be " + std::to_string(BoardTable::VERSION);
    }
    const auto list = document.find("boards");
    if (list == document.end() || !list->is_array()) return "\"boards\" must be an array";
    // An empty array is accepted and gives a table without boards. Errors name an entry by its
    // position counted from 0, so the third is boards[2].
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& board = (*list)[i];
        const std::string path = "boards[" + std::to_string(i) + "]";
        if (!board.is_object()) return path + " must be an object";
        const auto id = board.find("id");
        if (id == board.end() || !id->is_string() || !Engine::ServiceProtocol::IsValidBoardId(id->get<std::string>())) {
            return path + ".id must be 1 to 64 of a-z, 0-9, '.', '_' and '-'";
        }
        const auto maxScore = board.find("maxScore");
        // A number from 2^63 to 2^64-1 parses as an unsigned integer and turns negative in
        // int64_t, so the test below 0 refuses it as well; a larger one parses as floating point
        // and fails the integer test.
        if (maxScore == board.end() || !maxScore->is_number_integer() || maxScore->get<int64_t>() < 0) {
            return path + ".maxScore must be a whole number of at least 0";
        }
        // emplace leaves an existing entry alone and reports false, so a repeated id is an error
        // instead of one maximum silently replacing the other.
        if (!boards.emplace(id->get<std::string>(), maxScore->get<int64_t>()).second) {
            return path + ".id \"" + id->get<std::string>() + "\" is listed twice";
        }
    }
    return {};
}

}  // namespace

std::optional<BoardTable> BoardTable::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the board file " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::optional<BoardTable> BoardTable::Parse(const std::string& text, const std::string& source, std::string& error) {
    BoardTable table;
    try {
        // A successful read assigns the empty string, which also clears whatever `error` held
        // before the call. After a failure the half-filled table is dropped with this frame.
        error = ReadBoards(Json::parse(text), table._maxScores);
    } catch (const Json::exception& problem) {
        error = std::string("the text is not valid JSON (") + problem.what() + ")";
    }
    if (!error.empty()) {
        error = "board file " + source + ": " + error;
        return std::nullopt;
    }
    return table;
}

std::optional<int64_t> BoardTable::MaxScore(const std::string& id) const {
    const auto found = _maxScores.find(id);
    if (found == _maxScores.end()) return std::nullopt;
    return found->second;
}

}  // namespace PathwellServer
