// The board's ranking rule as SQL, shared by both stores so a SQLite and a PostgreSQL server
// never disagree on a place: over the scores table as `s`, a score's rank is one more than the
// scores of its board that are strictly higher, and a board lists the highest first, equal
// values in the order they were reached, then by player.
#pragma once

#include <string>
#include <string_view>

namespace PathwellServer::RankingSql {

inline constexpr std::string_view RANK =
    "(SELECT COUNT(*) FROM scores higher WHERE higher.board = s.board AND higher.value > s.value) + 1";
inline constexpr std::string_view ORDER = " ORDER BY s.value DESC, s.reached_at, s.player";

// "SELECT <columns>, <rank> FROM scores s WHERE s.board = <boardParameter> <rest>".
inline std::string SelectWithRank(std::string_view columns, std::string_view boardParameter, std::string_view rest) {
    return "SELECT " + std::string(columns) + ", " + std::string(RANK) + " FROM scores s WHERE s.board = " +
           std::string(boardParameter) + std::string(rest);
}

}  // namespace PathwellServer::RankingSql
