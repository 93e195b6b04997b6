// Reading the language list, entry by entry, keeping every entry that can be used.
#include "localization/Languages.h"

#include "localization/AssetField.h"
#include "localization/LanguageFile.h"

#include "platform/core/Resources.h"

#include <optional>

namespace MultiLanguage {
namespace {

// Turns a JSON document into the list of languages and judges the entries one at a time, so a bad
// one costs itself and not the list. Load fetches the parsed document and passes it to FromJson,
// which checks the top level and hands each array element to ReadLanguage along with its location
// for log lines. ReadLanguage answers with nothing when the code is absent or cannot name a file,
// and FromJson skips that element; the result keeps the array's order but can be shorter.
std::optional<Language> ReadLanguage(const Engine::Json& entry, const AssetLocation& where) {
    if (!entry.is_object()) {
        LogAssetProblem(where, "expected an object, entry left out");
        return std::nullopt;
    }
    Language language;
    if (!ReadAssetField(entry, "LanguageCode", language.LanguageCode, where)) return std::nullopt;
    if (!LanguageFile::IsValidCode(language.LanguageCode)) {
        LogAssetProblem(where.Member("LanguageCode"),
                        "\"" + language.LanguageCode + "\" cannot name a language file, entry left out");
        return std::nullopt;
    }
    std::vector<int> systemLanguages;
    // The result is not checked, so a problem here does not drop the entry. With no values listed,
    // detection can still reach the language through a stored code, but not through the device
    // language.
    ReadAssetField(entry, "Languages", systemLanguages, where);
    for (int value : systemLanguages) language.Languages.push_back(static_cast<SystemLanguage>(value));
    // Set before the optional read, so the code is the starting value of the name.
    language.LanguageString = language.LanguageCode;
    ReadAssetField(entry, "LanguageString", language.LanguageString, where);
    return language;
}

}  // namespace

Languages Languages::Load(std::string_view resource) {
    const std::string file = "resources/" + std::string(resource) + ".json";
    const Engine::Json* document = Engine::Resources::Load(resource);
    if (!document) return {};
    return FromJson(*document, file);
}

Languages Languages::FromJson(const Engine::Json& document, const std::string& file) {
    const AssetLocation top{file, ""};
    if (!CheckAssetDocument(document, top, FORMAT, "expected an object with \"LanguageList\"")) return {};
    const auto list = document.find("LanguageList");
    if (list == document.end() || !list->is_array()) {
        LogAssetProblem(top.Member("LanguageList"), "expected an array");
        return {};
    }
    Languages languages;
    const AssetLocation listLocation = top.Member("LanguageList");
    for (size_t i = 0; i < list->size(); ++i) {
        if (auto language = ReadLanguage((*list)[i], listLocation.Index(i))) {
            languages.LanguageList.push_back(std::move(*language));
        }
    }
    return languages;
}

}  // namespace MultiLanguage
