// Reading the screenshot sizes and the language list they are paired with.
#include "localization/ScreenAndLanguages.h"

#include "localization/AssetField.h"
#include "localization/Languages.h"

#include "platform/core/Resources.h"

#include <cmath>
#include <optional>

namespace MultiLanguage {
namespace {

// Turns a JSON document into platforms with their screen sizes, plus a language list. Load fetches
// the document and passes it to FromJson, which checks it as a whole, reads each platform through
// ReadPlatform and follows a resource name to the languages. The two halves fail separately: a bad
// platform array still leaves the languages, and the reverse.
bool IsPixelSize(Engine::Vec2 size) {
    return size.x >= 1.0f && size.y >= 1.0f && std::floor(size.x) == size.x && std::floor(size.y) == size.y;
}

// Empty when the entry, its name or its size array can't be read. Bad sizes alone don't reject a
// platform, so one can be returned with no Dimensions.
std::optional<PlatformDimension> ReadPlatform(const Engine::Json& entry, const AssetLocation& where) {
    if (!entry.is_object()) {
        LogAssetProblem(where, "expected an object, platform left out");
        return std::nullopt;
    }
    PlatformDimension platform;
    if (!ReadAssetField(entry, "PlatformName", platform.PlatformName, where)) return std::nullopt;
    if (platform.PlatformName.empty()) {
        LogAssetProblem(where.Member("PlatformName"), "empty, platform left out");
        return std::nullopt;
    }
    std::vector<Engine::Vec2> sizes;
    if (!ReadAssetField(entry, "Dimensions", sizes, where)) return std::nullopt;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // 1080 x 1920 is kept; 1080.5 x 1920 or 0 x 1920 is dropped, and the sizes after it are
        // still read.
        if (IsPixelSize(sizes[i])) {
            platform.Dimensions.push_back(sizes[i]);
        } else {
            LogAssetProblem(where.Member("Dimensions").Index(i), "not a screen size in whole pixels, left out");
        }
    }
    return platform;
}

}  // namespace

ScreenAndLanguages ScreenAndLanguages::Load(std::string_view resource) {
    const std::string file = "resources/" + std::string(resource) + ".json";
    const Engine::Json* document = Engine::Resources::Load(resource);
    if (!document) return {};
    return FromJson(*document, file);
}

ScreenAndLanguages ScreenAndLanguages::FromJson(const Engine::Json& document, const std::string& file) {
    const AssetLocation top{file, ""};
    if (!CheckAssetDocument(document, top, FORMAT, "expected an object with \"_dimensions\" and \"_languages\"")) {
        return {};
    }
    ScreenAndLanguages asset;
    const auto platforms = document.find("_dimensions");
    if (platforms == document.end() || !platforms->is_array()) {
        LogAssetProblem(top.Member("_dimensions"), "expected an array");
    } else {
        for (size_t i = 0; i < platforms->size(); ++i) {
            // The index is the place in the document, not in the result, so log lines still point
            // at the right entry after one was left out.
            if (auto platform = ReadPlatform((*platforms)[i], top.Member("_dimensions").Index(i))) {
                asset._dimensions.push_back(std::move(*platform));
            }
        }
    }
    std::string languages;
    if (ReadAssetField(document, "_languages", languages, top)) {
        // Checked first so that an unknown name is logged against this field; the platforms
        // already read are kept.
        if (Engine::Resources::Exists(languages)) {
            asset._languages = Languages::Load(languages).LanguageList;
        } else {
            LogAssetProblem(top.Member("_languages"), "no language list \"" + languages + "\"");
        }
    }
    return asset;
}

}  // namespace MultiLanguage
