// Rasterised SVG art kept on disk between runs, so each picture is drawn from its SVG once per
// size and later screens load its pixels instead of rasterising again. An entry is named by the
// art's name, the hash of the SVG's bytes (with the rasteriser's version) and the raster box, so
// changed art or a new rasteriser never shows an old picture; the file format is described in docs/art.md. Nothing on disk is trusted: a damaged,
// cut or foreign entry is logged once and rasterised anew, a folder that cannot be written turns
// storing off for the run, and the game plays on either way.
#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

struct RasterKey {
    std::string art;        // the art's name: its file name without the extension, letters, digits, _
    uint64_t svgHash = 0;   // ContentHash of the SVG file's bytes and the rasteriser's version
    PixelSize box;          // the box the SVG was rasterised to fit, in pixels

    // The key of the SVG `file` whose bytes are `svg`, rasterised to fit `box`.
    static RasterKey Of(const std::filesystem::path& file, std::string_view svg, PixelSize box);
};

class RasterCache {
public:
    // Largest side of a cached picture in pixels (TextureCache rasterises no larger).
    static constexpr int MAX_SIDE = 2048;
    // The folder is kept under this many bytes unless told: beyond it the entries used longest
    // ago go.
    static constexpr uintmax_t MAX_FOLDER_BYTES = 64ull * 1024 * 1024;
    // The entry file's first bytes and format number; a file without them is no entry.
    static constexpr std::string_view MAGIC = "PWRASTER";
    static constexpr uint32_t FORMAT = 1;

    // A cache in `folder`, made when the first entry is stored; touches nothing on disk yet.
    explicit RasterCache(std::filesystem::path folder, uintmax_t maxFolderBytes = MAX_FOLDER_BYTES);

    // The cached picture for `key`; nothing when there is none or the entry is damaged (logged
    // once per entry, the entry is replaced by the next Store).
    std::optional<Image> Find(const RasterKey& key);
    // Stores `image` as the picture for `key`: written under a temporary name and renamed, so a
    // reader (or a second game) sees the whole entry or none. Entries of older versions of the
    // same art are removed, and the folder is kept under its byte limit. When the folder cannot
    // be written, one line is logged and later calls store nothing.
    void Store(const RasterKey& key, const Image& image);

    const std::filesystem::path& Folder() const { return _folder; }
    // The entry file of `key` in the folder.
    std::filesystem::path EntryFile(const RasterKey& key) const;
    // A 64-bit FNV-1a hash of `bytes` (the same on every platform).
    static uint64_t ContentHash(std::string_view bytes);

private:
    void Prune(const RasterKey& stored);
    void StopStoring(const std::string& why);

    std::filesystem::path _folder;
    uintmax_t _maxFolderBytes;
    bool _storing = true;
    std::set<std::string> _reportedDamaged;   // entry names logged as damaged this run
};

}  // namespace Engine
