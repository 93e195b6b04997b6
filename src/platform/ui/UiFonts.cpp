// The process-wide font library and layout, and families looked up by name under fonts/.
#include "platform/ui/UiFonts.h"

#include "platform/base/Log.h"
#include "platform/base/ResourcePath.h"
#include "platform/core/Resources.h"

#include <map>
#include <string>

namespace Engine {
namespace {

// The four files follow a fixed naming pattern: "DejaVuSans" gives DejaVuSans.ttf,
// DejaVuSans-Bold.ttf and so on. Nothing here checks that they exist.
FontFamilyPaths PathsOf(std::string_view name) {
    const std::filesystem::path folder = Resources::ContentRoot() / "fonts";
    const std::string base(name);
    return {folder / (base + ".ttf"), folder / (base + "-Bold.ttf"), folder / (base + "-Oblique.ttf"),
            folder / (base + "-BoldOblique.ttf")};
}

// A slash is refused on top of the path check, because PathsOf joins the name straight into a file
// name in one folder.
bool IsFamilyName(std::string_view name) {
    return IsSafeResourcePath(name) && name.find('/') == std::string_view::npos;
}

}  // namespace

FontLibrary& UiFonts::Library() {
    static FontLibrary library;
    return library;
}

TextLayout& UiFonts::Layout() {
    // Initialising the layout calls Library(), so the library is constructed first and destroyed
    // after it.
    static TextLayout layout(Library().Atlas());
    return layout;
}

FontFamily UiFonts::Family(std::string_view name) {
    static std::map<std::string, FontFamily, std::less<>> families;
    if (const auto it = families.find(name); it != families.end()) return it->second;
    FontFamily family;
    if (IsFamilyName(name)) family = Library().LoadFamily(PathsOf(name));
    const Font* normal = family.Face(FontStyle::Normal);
    // The test against DEFAULT_FAMILY ends the recursion: a default family that fails to load is
    // returned as it is.
    if ((!normal || !normal->IsLoaded()) && name != DEFAULT_FAMILY) {
        Log::Write("Font family not found, using " + std::string(DEFAULT_FAMILY) + ": \"" + std::string(name) + "\"");
        family = Family(DEFAULT_FAMILY);
    }
    // The fallback is stored under the requested name too, so a missing family is looked for and
    // logged once.
    families.emplace(std::string(name), family);
    return family;
}

}  // namespace Engine
