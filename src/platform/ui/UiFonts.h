// The fonts UI text is drawn with, shared by the whole process: one FontLibrary (and so one
// glyph atlas) and one TextLayout. A family is named as in scene files ("DejaVuSans") and read
// from fonts/<name>.ttf, -Bold.ttf, -Oblique.ttf and -BoldOblique.ttf under the content root.
#pragma once

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

#include <string_view>

namespace Engine {

class UiFonts {
public:
    // The family every text falls back to.
    static constexpr std::string_view DEFAULT_FAMILY = "DejaVuSans";

    // The library holding every font and the glyph atlas; lives for the process.
    static FontLibrary& Library();
    // The shared layout over the library's atlas (main thread only).
    static TextLayout& Layout();
    // The family called `name`, opened on first use. A name that is not a safe resource name
    // logs once and gives the default family; missing files are logged by the library.
    static FontFamily Family(std::string_view name);
};

}  // namespace Engine
