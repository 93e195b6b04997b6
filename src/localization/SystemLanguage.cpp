// The table from device language codes to the system-language numbering.
#include "localization/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace MultiLanguage {
namespace {

// The keys are lowercase primary codes, the form PrimaryLanguage returns, because the lookup
// compares exactly. A new entry with a capital or a region, such as "pt-BR", would match nothing.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 11> CODE_TABLE = {{
    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},
}};

// "pt-BR" -> "pt", "EN_us" -> "en".
std::string PrimaryLanguage(std::string_view code) {
    // Without a separator find_first_of returns npos and substr takes the whole code, so "de"
    // stays "de". An empty code, or one that starts with a separator, leaves an empty string,
    // which matches no entry and ends as Unknown.
    const std::string_view primary = code.substr(0, code.find_first_of("-_"));
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char c : primary) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower;
}

}  // namespace

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    const std::string primary = PrimaryLanguage(code);
    for (const auto& [listed, language] : CODE_TABLE) {
        if (listed == primary) return language;
    }
    return SystemLanguage::Unknown;
}

}  // namespace MultiLanguage
