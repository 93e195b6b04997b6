// Reading font style presets, caching them by resource name, and choosing the look for a
// language.
#include "localization/FontStylePreset.h"

#include "localization/AssetField.h"

#include "platform/core/Resources.h"
#include "platform/ui/Text.h"

#include <map>

namespace MultiLanguage {
namespace {

using PresetCache = std::map<std::string, std::shared_ptr<const FontStylePreset>, std::less<>>;

PresetCache& Cache() {
    static PresetCache cache;
    return cache;
}

// Fills the look in place, for the default look and for alternatives alike. Values the asset does
// not usably give stay as the caller passed them in.
void ReadLook(const Engine::Json& object, LanguageFontPreset& look, const AssetLocation& where) {
    ReadAssetField(object, "Font", look.Font, where);
    ReadAssetField(object, "FontStyle", look.FontStyle, where, false);
    // Read into a local first, so a number that parses but is out of range never reaches the look.
    // "Size": 0 is read successfully, fails the test above 0, is logged, and look.Size keeps its
    // earlier value. LineSpacing below works the same way.
    int size = look.Size;
    if (ReadAssetField(object, "Size", size, where)) {
        if (size > 0) {
            look.Size = size;
        } else {
            LogAssetProblem(where.Member("Size"), "must be above 0, using " + std::to_string(look.Size));
        }
    }
    ReadAssetField(object, "CaseFormat", look.CaseFormat, where, false);
    float lineSpacing = look.LineSpacing;
    if (ReadAssetField(object, "LineSpacing", lineSpacing, where, false)) {
        if (lineSpacing > 0.0f) {
            look.LineSpacing = lineSpacing;
        } else {
            LogAssetProblem(where.Member("LineSpacing"), "must be above 0, using " + std::to_string(look.LineSpacing));
        }
    }
}

// Appends in file order, which matters because ForLanguage takes the first match. A bad entry is
// skipped without giving up the rest of the list.
void ReadAlternatives(const Engine::Json& list, FontStylePreset& preset, const AssetLocation& where) {
    if (!list.is_array()) {
        LogAssetProblem(where, "expected an array");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const AssetLocation entryLocation = where.Index(i);
        if (!list[i].is_object()) {
            LogAssetProblem(entryLocation, "expected an object, alternative left out");
            continue;
        }
        // Starts from the type's own defaults, not from the preset's Default look, so a field left
        // out of an alternative is not inherited from Default.
        AlternativeLanguageFontPreset alternative;
        // An alternative is found only through its language, so one without it is dropped before
        // its look is read.
        if (!ReadAssetField(list[i], "Language", alternative.Language, entryLocation)) continue;
        ReadLook(list[i], alternative, entryLocation);
        preset.Alternatives.push_back(std::move(alternative));
    }
}

}  // namespace

// Codes must match exactly: "pt" does not select an alternative for "pt-BR". The returned
// reference points into this preset, so the caller has to keep the preset alive while using it.
const LanguageFontPreset& FontStylePreset::ForLanguage(std::string_view languageCode) const {
    for (const AlternativeLanguageFontPreset& alternative : Alternatives) {
        if (alternative.Language == languageCode) return alternative;
    }
    return Default;
}

// Only successful loads enter the cache. Both failure paths return before the emplace, so a later
// call for the same name tries again.
std::shared_ptr<const FontStylePreset> FontStylePreset::Load(std::string_view resource) {
    PresetCache& cache = Cache();
    if (const auto it = cache.find(resource); it != cache.end()) return it->second;
    const Engine::Json* document = Engine::Resources::Load(resource);
    if (!document) return nullptr;
    std::shared_ptr<FontStylePreset> preset = FromJson(*document, "resources/" + std::string(resource) + ".json");
    if (!preset) return nullptr;
    // Set while the preset is still modifiable, since callers receive it as const. GameMessages
    // reports this name back as its style property.
    preset->_resourceName = std::string(resource);
    cache.emplace(std::string(resource), preset);
    return preset;
}

// Drops only the cache's own references. A text still holding a preset keeps the old object, while
// the next Load creates a separate one.
void FontStylePreset::UnloadAll() { Cache().clear(); }

std::shared_ptr<FontStylePreset> FontStylePreset::FromJson(const Engine::Json& document, const std::string& file) {
    const AssetLocation top{file, ""};
    if (!CheckAssetDocument(document, top, FORMAT, "expected a font style preset object")) return nullptr;
    auto preset = std::make_shared<FontStylePreset>();
    ReadAssetField(document, "FontStyleName", preset->FontStyleName, top, false);
    const auto defaultLook = document.find("Default");
    if (defaultLook != document.end() && defaultLook->is_object()) {
        ReadLook(*defaultLook, preset->Default, top.Member("Default"));
    } else {
        LogAssetProblem(top.Member("Default"), "expected an object, using the standard look");
    }
    // Alternatives are optional, so their absence is not logged, unlike a missing Default.
    if (const auto alternatives = document.find("Alternatives"); alternatives != document.end()) {
        ReadAlternatives(*alternatives, *preset, top.Member("Alternatives"));
    }
    return preset;
}

}  // namespace MultiLanguage
