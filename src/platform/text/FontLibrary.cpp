// Font and family caches. Every font is opened once per path; families are cached by their
// four paths so a fallback to the normal face is logged once, not on every lookup.
#include "platform/text/FontLibrary.h"

#include "platform/base/Log.h"

namespace Engine {

FontLibrary::FontLibrary(int atlasPageSize) : _atlas(atlasPageSize) {}

Font& FontLibrary::Load(const std::filesystem::path& path) {
    const auto found = _fonts.find(path);
    if (found != _fonts.end()) return *found->second;
    Font& font = *_fonts.emplace(path, std::make_unique<Font>(path)).first->second;
    if (!font.IsLoaded()) Log::Write("Font file could not be opened: " + path.string());
    return font;
}

Font* FontLibrary::FaceOrNormal(const std::filesystem::path& path, Font* normal, const char* styleName) {
    if (path.empty()) {
        Log::Write(std::string("Font family has no ") + styleName + " face, using the normal face: " +
                   normal->Path().string());
        return normal;
    }
    Font& face = Load(path);
    return face.IsLoaded() ? &face : normal;
}

FontFamily FontLibrary::LoadFamily(const FontFamilyPaths& paths) {
    const std::string key = paths.normal.string() + '\n' + paths.bold.string() + '\n' + paths.italic.string() +
                            '\n' + paths.boldItalic.string();
    const auto found = _families.find(key);
    if (found != _families.end()) return found->second;
    Font* normal = &Load(paths.normal);
    FontFamily family(normal, FaceOrNormal(paths.bold, normal, "bold"), FaceOrNormal(paths.italic, normal, "italic"),
                      FaceOrNormal(paths.boldItalic, normal, "bold italic"));
    _families.emplace(key, family);
    return family;
}

}  // namespace Engine
