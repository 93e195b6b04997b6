// Where the text tests and benchmarks find the DejaVu fonts the build copies into content/:
// $PATHWELL_CONTENT when set (ctest sets it), else the build's content folder.
#pragma once

#include "platform/text/FontLibrary.h"

#include <cstdlib>
#include <filesystem>

namespace TextTest {

inline std::filesystem::path FontFolder() {
    const char* content = std::getenv("PATHWELL_CONTENT");
    return std::filesystem::path(content && *content ? content : PATHWELL_BUILD_CONTENT_DIR) / "fonts";
}

inline Engine::FontFamilyPaths DejaVuPaths() {
    const std::filesystem::path folder = FontFolder();
    return {folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf", folder / "DejaVuSans-Oblique.ttf",
            folder / "DejaVuSans-BoldOblique.ttf"};
}

}  // namespace TextTest
