// Case formats on top of the engine's locale-aware case mapping.
#include "localization/CaseFormat.h"

#include "platform/text/TextCase.h"

namespace MultiLanguage {

std::string ApplyCaseFormat(CaseFormat format, std::string_view text, std::string_view language) {
    switch (format) {
        case CaseFormat::UpperCase:
            return Engine::TextCase::ToUpper(text, language);
        case CaseFormat::LowerCare:
            return Engine::TextCase::ToLower(text, language);
        // Leaves the switch so that Normal shares the final return with any value outside the
        // enum, which then also gives unchanged text.
        case CaseFormat::Normal:
            break;
    }
    return std::string(text);
}

}  // namespace MultiLanguage

// Defined at global scope because a member of an Engine template cannot be defined inside
// namespace MultiLanguage.
const std::vector<std::pair<MultiLanguage::CaseFormat, const char*>>&
Engine::EnumNames<MultiLanguage::CaseFormat>::Get() {
    using MultiLanguage::CaseFormat;
    // Built on the first call; later calls return the same vector.
    static const std::vector<std::pair<CaseFormat, const char*>> names = {
        {CaseFormat::Normal, "Normal"}, {CaseFormat::UpperCase, "UpperCase"}, {CaseFormat::LowerCare, "LowerCare"}};
    return names;
}
