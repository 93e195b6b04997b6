// The saved-game text: the part of the profile kept under the preference "GameSave" and as the
// cloud copy. One compact JSON object with exactly nine members in a fixed order (see
// docs/savegame.md). Reading applies the members it finds through the profile's setters.
#pragma once

#include "profile/GameScores.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace UITemplate::SaveGameText {

// The text of `profile`: LastSaveDate, BestScore, GamePlaySave, FromSave, HasNewHighScore,
// Language, IsSound, IsPersonalized, IsMusic, in that order, without white space.
std::string Write(const GameScores& profile);

struct ReadResult {
    std::unique_ptr<GameScores> profile;  // never null
    std::string problem;                  // empty when the text was read
};

// A new profile with the initial values, then every member of `text` applied in the order it
// appears (keys match exactly, else ignoring case; unknown keys are skipped). Applying Language,
// IsSound, IsMusic and IsPersonalized switches the language and rewrites their preference keys.
// A text that cannot be read (damaged, too deeply nested, a number out of range anywhere, not an
// object, a member of the wrong type) is logged with `source`, changes nothing and leaves the
// profile at the initial values; `problem` then says why.
ReadResult Read(std::string_view text, std::string_view source);

// The LastSaveDate of `text` (the minimum value when the text has none), checked as Read checks
// the whole text but applying nothing, so the copy can be compared before it is installed;
// nothing when the text cannot be read, with `problem` saying why.
std::optional<DateTime> ReadSaveDate(std::string_view text, std::string& problem);

}  // namespace UITemplate::SaveGameText
