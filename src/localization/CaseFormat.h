// Letter case a font style preset applies to every text shown with it. The member LowerCare
// (lower case) keeps the name the content has always used.
#pragma once

#include "platform/core/FieldCodec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace MultiLanguage {

enum class CaseFormat : int32_t { Normal = 0, UpperCase = 1, LowerCare = 2 };

// `text` in `format` by the case rules of `language` (a code such as "tr"): German ß becomes
// SS, Turkish i becomes İ; Normal returns the text unchanged.
std::string ApplyCaseFormat(CaseFormat format, std::string_view text, std::string_view language);

}  // namespace MultiLanguage

template <>
struct Engine::EnumNames<MultiLanguage::CaseFormat> {
    // Every member with its name, in value order.
    static const std::vector<std::pair<MultiLanguage::CaseFormat, const char*>>& Get();
};
