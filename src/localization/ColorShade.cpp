// Member names of ColorShade as the colour asset and scene files write them.
#include "localization/ColorShade.h"

const std::vector<std::pair<MultiLanguage::ColorShade, const char*>>&
Engine::EnumNames<MultiLanguage::ColorShade>::Get() {
    using MultiLanguage::ColorShade;
    static const std::vector<std::pair<ColorShade, const char*>> names = {
        {ColorShade::Light, "Light"}, {ColorShade::Normal, "Normal"}, {ColorShade::Dark, "Dark"}};
    return names;
}
