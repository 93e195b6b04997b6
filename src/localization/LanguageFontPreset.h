// How texts look in one language: font family, style, size, line spacing and letter case.
// A font style preset holds a default one and per-language alternatives.
#pragma once

#include "localization/CaseFormat.h"

#include "platform/text/FontStyle.h"

#include <string>

namespace MultiLanguage {

struct LanguageFontPreset {
    std::string Font = "DejaVuSans";  // font family name, as UI texts name it
    Engine::FontStyle FontStyle = Engine::FontStyle::Normal;
    int Size = 60;  // canvas units per em
    MultiLanguage::CaseFormat CaseFormat = MultiLanguage::CaseFormat::Normal;
    float LineSpacing = 1.0f;  // factor on the font's line distance
};

// A replacement of the default for the language whose code equals `Language` exactly.
struct AlternativeLanguageFontPreset : LanguageFontPreset {
    std::string Language = "Russian";  // authors set the language's code, e.g. "ru"
};

}  // namespace MultiLanguage
