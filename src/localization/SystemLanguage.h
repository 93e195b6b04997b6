// The device language in the platform's system-language numbering (English is 10), which the
// language list uses to pick a language at first start. The device itself reports a language
// code ("de", "pt-BR"); SystemLanguageFromCode maps the codes of the shipped languages.
#pragma once

#include <cstdint>
#include <string_view>

namespace MultiLanguage {

// Values of the platform numbering for the languages the game ships; any other value the
// language list holds is kept as it is and simply never matches a device here.
enum class SystemLanguage : int32_t {
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    Ukrainian = 38,
    Unknown = 42,
};

// The system language of a device language code. Only the part before '-' or '_' counts and
// letter case is ignored ("pt-BR" and "PT" are Portuguese); unlisted codes give Unknown.
SystemLanguage SystemLanguageFromCode(std::string_view code);

}  // namespace MultiLanguage
