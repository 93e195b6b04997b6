// The language list asset (resource "Languages"): the supported languages in the order of the
// language screen's buttons, which is also the order in which detection tries them.
// Entries that are not usable (no code, or a code that is not a plain language code) are
// logged and left out, so every code in a loaded list can name a language file.
#pragma once

#include "localization/Language.h"

#include "platform/core/FieldCodec.h"

#include <string_view>
#include <vector>

namespace MultiLanguage {

struct Languages {
    static constexpr std::string_view RESOURCE = "Languages";
    static constexpr int FORMAT = 1;

    std::vector<Language> LanguageList;

    // The list in content/resources/<resource>.json; an empty list (with a log line) when the
    // asset is missing or unreadable.
    static Languages Load(std::string_view resource = RESOURCE);
    // The list in an already parsed document; `file` names it in log lines.
    static Languages FromJson(const Engine::Json& document, const std::string& file);
};

}  // namespace MultiLanguage
