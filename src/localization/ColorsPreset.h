// The shared colour table: named colours in up to three shades, so code asks for "gray, dark"
// instead of carrying colour values. Loaded once, on first use, from resource
// "TarnwickColorsPreset".
#pragma once

#include "localization/ColorName.h"
#include "localization/ColorShade.h"

#include "platform/base/Math.h"
#include "platform/core/FieldCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace MultiLanguage {

class ColorsPreset {
public:
    static constexpr std::string_view RESOURCE = "TarnwickColorsPreset";
    static constexpr int FORMAT = 1;

    // One entry of the table.
    struct ColorPreset {
        std::string ColorStringName = "Gray Normal";  // author's label, not read at run time
        MultiLanguage::ColorName ColorName = MultiLanguage::ColorName::Gray;
        MultiLanguage::ColorShade ColorShade = MultiLanguage::ColorShade::Normal;
        Engine::Color ColorPattern{1.0f, 1.0f, 1.0f, 1.0f};
    };

    ColorsPreset() = default;
    explicit ColorsPreset(std::vector<ColorPreset> presets) : _presets(std::move(presets)) {}

    // The cached table, loaded from RESOURCE on first use (an empty table, logged, when the
    // asset is missing or unreadable). Valid until Unload.
    static const ColorsPreset& Instance();
    // Forgets the cached table; the next Instance loads it again (tests that change content).
    static void Unload();

    // The colour of `colorName` in `colorShade` from Instance (see Find).
    static Engine::Color GetColorByNameShade(MultiLanguage::ColorName colorName, MultiLanguage::ColorShade colorShade);

    // The first entry with this name and shade; without one, the last entry with this name in
    // any shade; without any entry of the name, transparent black (0, 0, 0, 0).
    Engine::Color Find(MultiLanguage::ColorName colorName, MultiLanguage::ColorShade colorShade) const;

    const std::vector<ColorPreset>& Presets() const { return _presets; }

    // The table in a parsed document; bad entries are logged (with `file`) and left out.
    static ColorsPreset FromJson(const Engine::Json& document, const std::string& file);

private:
    std::vector<ColorPreset> _presets;
};

}  // namespace MultiLanguage
