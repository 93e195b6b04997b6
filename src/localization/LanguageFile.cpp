// Language files are read fresh on every language change (not through the resource cache), so
// an empty or broken file is told apart from a missing one and each case is logged once.
#include "localization/LanguageFile.h"

#include "localization/AssetField.h"

#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

namespace MultiLanguage {
namespace {

using Status = LanguageFile::Status;

// An empty text counts as blank too, since the search finds no other character in it.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool IsCodeCharacter(char c) {
    // Plain ASCII ranges keep the answer independent of the locale, which the standard character
    // functions would not.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

LanguageFile Missing(std::string_view subject, std::string_view problem) {
    Engine::Log::Write(std::string(problem) + " \"" + std::string(subject) + "\"");
    return {Status::Missing, {}};
}

// The status starts as NoEntries and becomes Loaded only once a string was kept. {"a": "x", "b":
// 3} loads one entry and logs "b"; {"b": 3} logs "b", then the lack of translations, and stays
// NoEntries.
LanguageFile FromDocument(const nlohmann::ordered_json& document, const AssetLocation& where) {
    if (!document.is_object()) {
        LogAssetProblem(where, "expected an object of strings");
        return {Status::NoEntries, {}};
    }
    LanguageFile file{Status::NoEntries, {}};
    for (const auto& [id, value] : document.items()) {
        if (!value.is_string()) {
            LogAssetProblem(where.Member(id), std::string("expected a string, found ") + value.type_name());
            continue;
        }
        file.entries.emplace(id, value.get<std::string>());
    }
    if (file.entries.empty()) {
        LogAssetProblem(where, "no translations");
    } else {
        file.status = Status::Loaded;
    }
    return file;
}

}  // namespace

// Dots and slashes are not code characters, so "../en" fails at its first character and a valid
// code cannot lead out of the Languages folder.
bool LanguageFile::IsValidCode(std::string_view code) {
    if (code.empty()) return false;
    for (char c : code) {
        if (!IsCodeCharacter(c)) return false;
    }
    return true;
}

std::string LanguageFile::ResourceName(std::string_view code) { return "Languages/" + std::string(code); }

// The checks run from cheapest to most specific, and each returns its own status, so the caller
// can tell a missing file from an empty or malformed one.
LanguageFile LanguageFile::Read(std::string_view code) {
    // Must come before the resource name is built, because the code becomes part of a file path.
    if (!IsValidCode(code)) return Missing(code, "Refused language code");
    const std::string resource = ResourceName(code);
    const AssetLocation where{"resources/" + resource + ".json", ""};
    if (!Engine::Resources::Exists(resource)) return Missing(where.file, "Missing language file");
    const auto text = Engine::Resources::LoadText(where.file);
    if (!text) return {Status::Missing, {}};
    // Tested before parsing, because blank text is not valid JSON and would otherwise be reported
    // as NotJson instead of NoEntries.
    if (IsBlank(*text)) {
        LogAssetProblem(where, "empty file");
        return {Status::NoEntries, {}};
    }
    nlohmann::ordered_json document;
    // The parser returns a description of the problem, and an empty one means success.
    if (const std::string problem = Engine::ParseJsonText(*text, Engine::MAX_CONTENT_JSON_DEPTH, document); !problem.empty()) {
        LogAssetProblem(where, "not valid JSON (" + problem + ")");
        return {Status::NotJson, {}};
    }
    return FromDocument(document, where);
}

}  // namespace MultiLanguage
