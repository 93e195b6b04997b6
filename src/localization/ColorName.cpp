// Member names of ColorName as the colour asset and scene files write them.
#include "localization/ColorName.h"

// Returns a reference to one shared table that lives until the program ends, so callers need not
// copy it.
const std::vector<std::pair<MultiLanguage::ColorName, const char*>>&
Engine::EnumNames<MultiLanguage::ColorName>::Get() {
    using MultiLanguage::ColorName;
    // These strings are the spelling used in stored content, so changing one would stop existing
    // files from matching its member.
    static const std::vector<std::pair<ColorName, const char*>> names = {
        {ColorName::Green, "Green"},   {ColorName::Blue, "Blue"},     {ColorName::Aquamarine, "Aquamarine"},
        {ColorName::Violet, "Violet"}, {ColorName::Pink, "Pink"},     {ColorName::Red, "Red"},
        {ColorName::Orange, "Orange"}, {ColorName::Yellow, "Yellow"}, {ColorName::Brown, "Brown"},
        {ColorName::Gray, "Gray"},     {ColorName::Lime, "Lime"},     {ColorName::Sand, "Sand"},
        {ColorName::Ocean, "Ocean"},   {ColorName::Purple, "Purple"},
    };
    return names;
}
