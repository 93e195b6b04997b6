// One supported language as the language list describes it: the device languages that choose
// it at first start, its code (the name of its language file and the value kept in the
// preference "Language") and its name written in the language itself.
#pragma once

#include "localization/SystemLanguage.h"

#include <string>
#include <vector>

namespace MultiLanguage {

struct Language {
    std::vector<SystemLanguage> Languages;  // device languages that select this entry
    std::string LanguageCode;               // e.g. "en"; never empty in a loaded list
    std::string LanguageString;             // e.g. "Deutsch"; shown on the language button
};

}  // namespace MultiLanguage
