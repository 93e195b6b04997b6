// Opens fonts and font families once and keeps them, together with the glyph atlas they
// are drawn from. Callers pass file paths they have already resolved and confined to the
// content folder (ResolveResourcePath). Missing files are logged once each, never fatal.
#pragma once

#include "platform/text/Font.h"
#include "platform/text/FontFamily.h"
#include "platform/text/GlyphAtlas.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Engine {

// The four files of a family; an empty path means the family has no such face.
struct FontFamilyPaths {
    std::filesystem::path normal;
    std::filesystem::path bold;
    std::filesystem::path italic;
    std::filesystem::path boldItalic;
};

class FontLibrary {
public:
    // `atlasPageSize` texels per side of each atlas page. Pages of 512 hold a window's screen
    // of text in one or two, and the page a screen has only begun costs 1 MiB of texture, not 4.
    explicit FontLibrary(int atlasPageSize = 512);

    // The font in `path`, opened on first use. A file that cannot be opened is logged the
    // first time ("Font file could not be opened: <path>") and gives an unloaded font.
    // The reference stays valid as long as the library.
    Font& Load(const std::filesystem::path& path);

    // The family of these four files, made on first use. A bold, italic or bold italic face
    // that is missing is replaced by the normal face: an unreadable file is logged by Load,
    // an empty path with "Font family has no bold face, using the normal face: <path>".
    // Either line is written once, however often the family is asked for.
    FontFamily LoadFamily(const FontFamilyPaths& paths);

    // The atlas every font of this library is drawn from; lives as long as the library.
    GlyphAtlas& Atlas() { return _atlas; }
    const GlyphAtlas& Atlas() const { return _atlas; }

private:
    Font* FaceOrNormal(const std::filesystem::path& path, Font* normal, const char* styleName);

    GlyphAtlas _atlas;
    std::map<std::filesystem::path, std::unique_ptr<Font>> _fonts;
    std::map<std::string, FontFamily> _families;  // by the four paths joined
};

}  // namespace Engine
