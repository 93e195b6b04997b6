// Case mapping tables and the locale rules on top of them. The tables list, per run of
// letters, the upper-case range and the distance to the lower-case letters; one-way and
// one-to-many mappings (ß, ς, ı, İ, ſ, ...) are listed separately.
#include "platform/text/TextCase.h"

#include "platform/text/Utf8.h"

#include <array>
#include <cctype>
#include <span>

namespace Engine::TextCase {
namespace {

// Upper-case letters from `upperFirst` to `upperLast`, every `stride`-th one, whose lower
// case is the letter `delta` code points further on.
struct CaseRun {
    char32_t upperFirst;
    char32_t upperLast;
    int32_t delta;
    uint32_t stride;
};

constexpr std::array CASE_RUNS = {
    // Basic Latin, Latin-1 Supplement
    CaseRun{0x0041, 0x005A, 0x20, 1},
    CaseRun{0x00C0, 0x00D6, 0x20, 1},
    CaseRun{0x00D8, 0x00DE, 0x20, 1},
    // Latin Extended-A: alternating pairs, interrupted by ı, İ, ĸ and ŉ
    CaseRun{0x0100, 0x012E, 1, 2},
    CaseRun{0x0132, 0x0136, 1, 2},
    CaseRun{0x0139, 0x0147, 1, 2},
    CaseRun{0x014A, 0x0176, 1, 2},
    CaseRun{0x0178, 0x0178, -0x79, 1},  // Ÿ ÿ
    CaseRun{0x0179, 0x017D, 1, 2},
    // Greek and Coptic
    CaseRun{0x0370, 0x0372, 1, 2},
    CaseRun{0x0376, 0x0376, 1, 1},
    CaseRun{0x037F, 0x037F, 0x74, 1},
    CaseRun{0x0386, 0x0386, 0x26, 1},
    CaseRun{0x0388, 0x038A, 0x25, 1},
    CaseRun{0x038C, 0x038C, 0x40, 1},
    CaseRun{0x038E, 0x038F, 0x3F, 1},
    CaseRun{0x0391, 0x03A1, 0x20, 1},
    CaseRun{0x03A3, 0x03AB, 0x20, 1},
    CaseRun{0x03CF, 0x03CF, 8, 1},
    CaseRun{0x03D8, 0x03EE, 1, 2},
    CaseRun{0x03F7, 0x03F7, 1, 1},
    CaseRun{0x03F9, 0x03F9, -7, 1},
    CaseRun{0x03FA, 0x03FA, 1, 1},
    CaseRun{0x03FD, 0x03FF, -0x82, 1},
    // Cyrillic, Cyrillic Supplement
    CaseRun{0x0400, 0x040F, 0x50, 1},
    CaseRun{0x0410, 0x042F, 0x20, 1},
    CaseRun{0x0460, 0x0480, 1, 2},
    CaseRun{0x048A, 0x04BE, 1, 2},
    CaseRun{0x04C0, 0x04C0, 0x0F, 1},
    CaseRun{0x04C1, 0x04CD, 1, 2},
    CaseRun{0x04D0, 0x04FE, 1, 2},
    CaseRun{0x0500, 0x052E, 1, 2},
};

struct OneWay {
    char32_t from;
    char32_t to;
};

// Lower-case letters whose upper case maps back to another lower-case letter.
constexpr std::array UPPER_ONLY = {
    OneWay{0x00B5, 0x039C},  // micro sign -> Μ
    OneWay{0x0131, 0x0049},  // ı -> I
    OneWay{0x017F, 0x0053},  // long s -> S
    OneWay{0x03C2, 0x03A3},  // final ς -> Σ
    OneWay{0x03D0, 0x0392}, OneWay{0x03D1, 0x0398}, OneWay{0x03D5, 0x03A6}, OneWay{0x03D6, 0x03A0},
    OneWay{0x03F0, 0x039A}, OneWay{0x03F1, 0x03A1}, OneWay{0x03F5, 0x0395},
};

// Upper-case letters whose lower case maps back to another upper-case letter.
constexpr std::array LOWER_ONLY = {
    OneWay{0x0130, 0x0069},  // İ -> i
    OneWay{0x03F4, 0x03B8},  // ϴ -> θ
    OneWay{0x1E9E, 0x00DF},  // ẞ -> ß
};

struct Expansion {
    char32_t from;
    std::u32string_view to;
};

// Lower-case letters that become more than one letter in upper case.
constexpr std::array UPPER_EXPANSIONS = {
    Expansion{0x00DF, U"SS"},
    Expansion{0x0149, U"\u02BCN"},
    Expansion{0x0390, U"\u0399\u0308\u0301"},
    Expansion{0x03B0, U"\u03A5\u0308\u0301"},
};

constexpr char32_t CAPITAL_SIGMA = 0x03A3;
constexpr char32_t FINAL_SIGMA = 0x03C2;
constexpr char32_t DOTTED_CAPITAL_I = 0x0130;
constexpr char32_t DOTLESS_SMALL_I = 0x0131;

bool InRun(const CaseRun& run, char32_t upper) {
    return upper >= run.upperFirst && upper <= run.upperLast && (upper - run.upperFirst) % run.stride == 0;
}

char32_t LookUpOneWay(std::span<const OneWay> table, char32_t codePoint) {
    for (const OneWay& entry : table) {
        if (entry.from == codePoint) return entry.to;
    }
    return codePoint;
}

char32_t SimpleLower(char32_t codePoint) {
    for (const CaseRun& run : CASE_RUNS) {
        if (InRun(run, codePoint)) return static_cast<char32_t>(static_cast<int32_t>(codePoint) + run.delta);
    }
    return LookUpOneWay(LOWER_ONLY, codePoint);
}

char32_t SimpleUpper(char32_t codePoint) {
    for (const CaseRun& run : CASE_RUNS) {
        const auto upper = static_cast<char32_t>(static_cast<int32_t>(codePoint) - run.delta);
        if (InRun(run, upper)) return upper;
    }
    return LookUpOneWay(UPPER_ONLY, codePoint);
}

std::u32string_view UpperExpansion(char32_t codePoint) {
    for (const Expansion& entry : UPPER_EXPANSIONS) {
        if (entry.from == codePoint) return entry.to;
    }
    return {};
}

// A letter that has a case, or one of the lower-case letters without an upper-case partner.
bool IsCased(char32_t codePoint) {
    return SimpleUpper(codePoint) != codePoint || SimpleLower(codePoint) != codePoint ||
           !UpperExpansion(codePoint).empty() || codePoint == 0x0138;
}

// Characters that do not interrupt a word for the final-sigma rule: combining marks,
// apostrophes and the soft hyphen.
bool IsCaseIgnorable(char32_t codePoint) {
    return (codePoint >= 0x0300 && codePoint <= 0x036F) || codePoint == '\'' || codePoint == 0x2019 ||
           codePoint == 0x00AD;
}

bool IsWordCharacter(char32_t codePoint) {
    return IsCased(codePoint) || (codePoint >= '0' && codePoint <= '9') || codePoint == '\'' || codePoint == 0x2019;
}

// The language part of a locale code, lower-cased: "pt-BR" -> "pt".
std::string LanguageOf(std::string_view locale) {
    std::string language;
    for (char c : locale) {
        if (c == '-' || c == '_') break;
        language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return language;
}

bool UsesDottedI(std::string_view locale) {
    const std::string language = LanguageOf(locale);
    return language == "tr" || language == "az";
}

// Σ at `index` ends a word: a cased letter comes before it and none follows it.
bool IsFinalSigma(const std::u32string& text, size_t index) {
    size_t before = index;
    while (before > 0 && IsCaseIgnorable(text[before - 1])) --before;
    if (before == 0 || !IsCased(text[before - 1])) return false;
    size_t after = index + 1;
    while (after < text.size() && IsCaseIgnorable(text[after])) ++after;
    return after == text.size() || !IsCased(text[after]);
}

void AppendUpper(std::string& out, char32_t codePoint, bool dottedI) {
    if (dottedI && codePoint == 'i') return Utf8::Append(out, DOTTED_CAPITAL_I);
    const std::u32string_view expansion = UpperExpansion(codePoint);
    if (!expansion.empty()) {
        for (char32_t part : expansion) Utf8::Append(out, part);
        return;
    }
    Utf8::Append(out, SimpleUpper(codePoint));
}

}  // namespace

std::string ToUpper(std::string_view text, std::string_view language) {
    const bool dottedI = UsesDottedI(language);
    std::string out;
    out.reserve(text.size());
    for (char32_t codePoint : Utf8::Decode(text)) AppendUpper(out, codePoint, dottedI);
    return out;
}

std::string ToLower(std::string_view text, std::string_view language) {
    const bool dottedI = UsesDottedI(language);
    const std::u32string codePoints = Utf8::Decode(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t codePoint = codePoints[i];
        if (dottedI && codePoint == 'I') {
            Utf8::Append(out, DOTLESS_SMALL_I);
        } else if (codePoint == CAPITAL_SIGMA && IsFinalSigma(codePoints, i)) {
            Utf8::Append(out, FINAL_SIGMA);
        } else {
            Utf8::Append(out, SimpleLower(codePoint));
        }
    }
    return out;
}

std::string ToTitle(std::string_view text, std::string_view language) {
    const bool dottedI = UsesDottedI(language);
    const bool dutch = LanguageOf(language) == "nl";
    const std::u32string codePoints = Utf8::Decode(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t codePoint = codePoints[i];
        const bool startsWord = IsCased(codePoint) && (i == 0 || !IsWordCharacter(codePoints[i - 1]));
        if (!startsWord) {
            Utf8::Append(out, codePoint);
        } else if (codePoint == 0x00DF) {
            out += "Ss";  // the title case of ß is not its upper case "SS"
        } else {
            AppendUpper(out, codePoint, dottedI);
            const bool dutchIj = dutch && (codePoint == 'i' || codePoint == 'I') && i + 1 < codePoints.size() &&
                                 codePoints[i + 1] == 'j';
            if (dutchIj) {
                out.push_back('J');
                ++i;
            }
        }
    }
    return out;
}

}  // namespace Engine::TextCase
