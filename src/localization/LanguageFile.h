// Reading one language file, resource "Languages/<code>": a JSON object whose members map a
// string id to its translated text. The code may come from a preference or a saved game, so a
// code that is not a plain language code is refused and reads nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace MultiLanguage {

// Translation table: id to text; ids compare exactly (ordinal, case-sensitive).
using TranslationTable = std::map<std::string, std::string, std::less<>>;

struct LanguageFile {
    enum class Status {
        Loaded,     // `entries` holds at least one translation
        NoEntries,  // the file is empty, not an object, or has no string member (logged)
        NotJson,    // the text is not valid JSON, nested too deep or holds a number out of range (logged)
        Missing,    // no such file, or the code was refused (logged)
    };

    Status status = Status::Missing;
    TranslationTable entries;

    // True when `code` can name a language file: one or more ASCII letters, digits, '-' or
    // '_' ("en", "pt-BR"). Anything else (a path, "..", spaces) is refused before any read.
    static bool IsValidCode(std::string_view code);
    // The resource name of the file for `code`: "Languages/" + code.
    static std::string ResourceName(std::string_view code);
    // Reads the file for `code`. Members whose value is not a string are logged and left out.
    static LanguageFile Read(std::string_view code);
};

}  // namespace MultiLanguage
