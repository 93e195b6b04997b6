// Locale-aware upper, lower and title case for the game's languages (Latin, Greek and
// Cyrillic scripts), built on our own mapping tables for the Basic Latin, Latin-1
// Supplement, Latin Extended-A, Greek and Coptic, Cyrillic and Cyrillic Supplement blocks.
// Characters outside those blocks pass through unchanged. Text is UTF-8 in and out.
#pragma once

#include <string>
#include <string_view>

namespace Engine::TextCase {

// `text` in upper case for `language` (a code such as "en", "tr" or "pt-BR"; only the part
// before '-' or '_' counts). German ß becomes "SS"; Turkish and Azerbaijani map i to İ and
// ı to I, every other language maps both to I.
std::string ToUpper(std::string_view text, std::string_view language);

// `text` in lower case for `language`. Σ becomes final ς at the end of a word. Turkish and
// Azerbaijani map I to ı and İ to i; every other language maps I to i and İ to i.
std::string ToLower(std::string_view text, std::string_view language);

// `text` with the first letter of every word in upper case and the other letters unchanged.
// A word starts at a letter that follows no letter, digit or apostrophe (so "l'été" gives
// "L'été"); Dutch keeps the digraph together ("ijsje" gives "IJsje").
std::string ToTitle(std::string_view text, std::string_view language);

}  // namespace Engine::TextCase
