// A shared text style asset (resource "FontStylePresets/<Name>"): the default look of the
// texts that use it and per-language alternatives, e.g. a smaller size for languages whose
// words run long. Texts refer to a preset and never change it.
#pragma once

#include "localization/LanguageFontPreset.h"

#include "platform/core/FieldCodec.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MultiLanguage {

class FontStylePreset {
public:
    static constexpr int FORMAT = 1;

    std::string FontStyleName;  // author's label, not read at run time
    LanguageFontPreset Default;
    std::vector<AlternativeLanguageFontPreset> Alternatives;  // searched in order

    // The resource name the preset was loaded from (empty for one built in code).
    const std::string& ResourceName() const { return _resourceName; }

    // The first alternative whose Language equals `languageCode`, else Default.
    const LanguageFontPreset& ForLanguage(std::string_view languageCode) const;

    // The preset in content/resources/<resource>.json, loaded once and shared; null (logged)
    // when it is missing or not a preset. Kept alive by its users after UnloadAll.
    static std::shared_ptr<const FontStylePreset> Load(std::string_view resource);
    // Forgets the loaded presets; the next Load reads the file again (tests).
    static void UnloadAll();

    // The preset in a parsed document; bad members are logged (with `file`) and keep their
    // defaults. Null when the document is not an object of a known format.
    static std::shared_ptr<FontStylePreset> FromJson(const Engine::Json& document, const std::string& file);

private:
    std::string _resourceName;
};

}  // namespace MultiLanguage
