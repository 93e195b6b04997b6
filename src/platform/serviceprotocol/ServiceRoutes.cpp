// Building and reading the API's addresses and queries.
#include "platform/serviceprotocol/ServiceRoutes.h"

#include "platform/serviceprotocol/Identifiers.h"
#include "platform/serviceprotocol/ServiceLimits.h"

#include <charconv>

namespace Engine::ServiceProtocol {

// The name is pasted in without any escaping, which is why it must already follow the save-name
// rule.
std::string SavePath(std::string_view saveName) { return std::string(SAVES_PREFIX) + std::string(saveName); }

std::string BoardPath(std::string_view boardId) { return std::string(BOARDS_PREFIX) + std::string(boardId); }

std::string BoardScoresPath(std::string_view boardId) { return BoardPath(boardId) + std::string(SCORES_SUFFIX); }

std::string BoardQuery(int count) { return "count=" + std::to_string(count); }

// For the ids 7 and 12 this gives "ids=7,12". ParsePlayerIds reads only the part after "ids=".
std::string PlayersQuery(const std::vector<std::string>& ids) {
    std::string query = "ids=";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) query += ',';
        query += ids[i];
    }
    return query;
}

std::optional<int> ParseBoardCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character it cannot use, so comparing `end` refuses "10x". A
    // number too big for int sets `error`.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "-5" parses as a number and is refused here.
    if (count < MIN_BOARD_COUNT || count > MAX_BOARD_COUNT) return std::nullopt;
    return count;
}

std::optional<std::vector<std::string>> ParsePlayerIds(std::string_view text) {
    std::vector<std::string> ids;
    while (true) {
        const size_t comma = text.find(',');
        // Without a comma the length is npos, so substr takes all the remaining text as the last
        // id.
        const std::string_view id = text.substr(0, comma);
        // The count is tested before adding, so 100 ids pass and a 101st refuses the whole list.
        // Repeated ids are kept.
        if (!IsValidPlayerId(id) || ids.size() == MAX_PLAYER_IDS) return std::nullopt;
        ids.emplace_back(id);
        if (comma == std::string_view::npos) return ids;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace Engine::ServiceProtocol
