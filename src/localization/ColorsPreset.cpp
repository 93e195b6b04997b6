// Colour table: reading the asset, caching it for the process, and the lookup by name and
// shade.
#include "localization/ColorsPreset.h"

#include "localization/AssetField.h"

#include "platform/core/Resources.h"

#include <memory>
#include <optional>

namespace MultiLanguage {
namespace {

// Holds the single table that Instance fills and Unload empties. A null pointer means nothing has
// been loaded yet, which is different from a loaded table with no entries. As a function-local
// static it is built on the first call, so it is ready even for a caller that runs during static
// initialisation.
std::unique_ptr<ColorsPreset>& Cached() {
    static std::unique_ptr<ColorsPreset> cached;
    return cached;
}

// An entry counts only when its name, shade and colour are all read. Otherwise the defaults of
// ColorPreset (gray, normal, white) would pass for real content. The label's result is ignored, so
// a missing label costs nothing.
std::optional<ColorsPreset::ColorPreset> ReadEntry(const Engine::Json& entry, const AssetLocation& where) {
    if (!entry.is_object()) {
        LogAssetProblem(where, "expected an object, entry left out");
        return std::nullopt;
    }
    ColorsPreset::ColorPreset preset;
    ReadAssetField(entry, "ColorStringName", preset.ColorStringName, where, false);
    // The chain stops at the first field that fails, so the fields after it are not read for that
    // entry.
    const bool complete = ReadAssetField(entry, "ColorName", preset.ColorName, where) &&
                          ReadAssetField(entry, "ColorShade", preset.ColorShade, where) &&
                          ReadAssetField(entry, "ColorPattern", preset.ColorPattern, where);
    if (!complete) return std::nullopt;
    return preset;
}

}  // namespace

const ColorsPreset& ColorsPreset::Instance() {
    std::unique_ptr<ColorsPreset>& cached = Cached();
    if (!cached) {
        const Engine::Json* document = Engine::Resources::Load(RESOURCE);
        // An empty table is cached as well, so a missing asset is not looked up again on each
        // colour request, only after Unload.
        cached = std::make_unique<ColorsPreset>(
            document ? FromJson(*document, "resources/" + std::string(RESOURCE) + ".json") : ColorsPreset());
    }
    return *cached;
}

void ColorsPreset::Unload() { Cached().reset(); }

Engine::Color ColorsPreset::GetColorByNameShade(MultiLanguage::ColorName colorName,
                                                MultiLanguage::ColorShade colorShade) {
    return Instance().Find(colorName, colorShade);
}

Engine::Color ColorsPreset::Find(MultiLanguage::ColorName colorName, MultiLanguage::ColorShade colorShade) const {
    Engine::Color result{0.0f, 0.0f, 0.0f, 0.0f};
    for (const ColorPreset& preset : _presets) {
        if (preset.ColorName != colorName) continue;
        // Taken before the shade is compared, so a near match stays as the fallback. With gray
        // entries Light and Normal and a request for Dark, the result becomes Light, then Normal,
        // and Normal is returned.
        result = preset.ColorPattern;
        if (preset.ColorShade == colorShade) break;
    }
    return result;
}

ColorsPreset ColorsPreset::FromJson(const Engine::Json& document, const std::string& file) {
    const AssetLocation top{file, ""};
    if (!CheckAssetDocument(document, top, FORMAT, "expected an object with \"_presets\"")) return {};
    const auto list = document.find("_presets");
    const AssetLocation listLocation = top.Member("_presets");
    if (list == document.end() || !list->is_array()) {
        LogAssetProblem(listLocation, "expected an array");
        return {};
    }
    std::vector<ColorPreset> presets;
    for (size_t i = 0; i < list->size(); ++i) {
        // The location uses the position in the asset's array, not in the resulting table, so
        // logged indexes stay right after entries have been left out.
        if (auto preset = ReadEntry((*list)[i], listLocation.Index(i))) presets.push_back(*preset);
    }
    return ColorsPreset(std::move(presets));
}

}  // namespace MultiLanguage
