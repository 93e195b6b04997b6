// The screen sizes per platform paired with the language list (resource "ScreenAndLanguages"):
// what store screenshots are made in, each size in each language. Nothing in the running game
// reads it; the screenshot script and the tests that walk every size and language do.
#pragma once

#include "localization/Language.h"

#include "platform/base/Math.h"
#include "platform/core/FieldCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace MultiLanguage {

// The screen sizes of one platform, in pixels (width, height).
struct PlatformDimension {
    std::string PlatformName;
    std::vector<Engine::Vec2> Dimensions;
};

class ScreenAndLanguages {
public:
    static constexpr std::string_view RESOURCE = "ScreenAndLanguages";
    static constexpr int FORMAT = 1;

    // Every platform's sizes, in the asset's order.
    const std::vector<PlatformDimension>& Dimensions() const { return _dimensions; }
    // The entries of the referenced language list.
    const std::vector<Language>& Languages() const { return _languages; }

    // The asset in content/resources/<resource>.json and the language list it names. A platform
    // without a name or a size that is not two whole positive pixel counts is logged and left
    // out; a missing or unreadable asset gives nothing (logged).
    static ScreenAndLanguages Load(std::string_view resource = RESOURCE);
    // The asset in an already parsed document; `file` names it in log lines.
    static ScreenAndLanguages FromJson(const Engine::Json& document, const std::string& file);

private:
    std::vector<PlatformDimension> _dimensions;
    std::vector<Language> _languages;
};

}  // namespace MultiLanguage
