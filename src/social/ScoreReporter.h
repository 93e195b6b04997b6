// The leaderboard values of the player's progress, and their report after every level won and
// at sign-in. A level group's board value is the total stars of its levels in every mode (group
// i is pack i+1 of each mode that has that pack); the "Default" board counts the stars of every
// level.
#pragma once

#include <string_view>

namespace Engine {
class Preferences;
}

namespace UITemplate::ScoreReporter {

// The board type of the total stars.
inline constexpr const char* TOTAL_BOARD = "Default";

// Stars recorded for the levels of pack `pack` (from 1) in every mode that has that pack.
int GroupStars(const Engine::Preferences& store, int pack);
// Stars recorded for every level of every mode.
int TotalStars(const Engine::Preferences& store);
// Stars recorded for every level of the mode with code `mode` ("LP", "RP"); 0 for another code.
int ModeStars(const Engine::Preferences& store, std::string_view mode);

// After a level of pack `pack` (from 1) was won: reports its group's value to the group's board
// and the total to the "Default" board, while the player is signed in.
void ReportAfterLevelWon(int pack);
// After a sign-in: reports the value of every board the player has stars on, so levels won
// before signing in (or while the service was out of reach) reach the boards too.
void ReportEveryBoard();

}  // namespace UITemplate::ScoreReporter
