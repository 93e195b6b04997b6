// The raster cache's entry files, their one reader and one writer, and the folder's upkeep. An
// entry is a 44-byte little-endian header (magic, format, picture size, box, SVG hash, pixel
// checksum) and the RGBA8 pixels; the reader checks every field against the key and the file's
// length against the picture before it copies a pixel.
#include "platform/render/RasterCache.h"

#include "platform/base/FileText.h"
#include "platform/base/FileWrite.h"
#include "platform/base/Log.h"
#include "platform/render/ImageFile.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

constexpr size_t HEADER_BYTES = 44;
constexpr size_t MAX_ENTRY_BYTES = HEADER_BYTES + size_t{RasterCache::MAX_SIDE} * RasterCache::MAX_SIDE * 4;
constexpr std::string_view ENTRY_EXTENSION = ".rgba";
constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr size_t MAX_ART_NAME = 64;
// A temporary file this old was left by a game that stopped while writing it.
constexpr auto ABANDONED_AFTER = std::chrono::minutes(10);

void PutUint(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint64_t GetUint(std::string_view in, size_t offset, int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{static_cast<uint8_t>(in[offset + i])} << (8 * i);
    return value;
}

// Up to 8 bytes as a little-endian number (missing bytes are zero).
uint64_t WordAt(const uint8_t* bytes, size_t count) {
    uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&value, bytes, count);
    } else {
        for (size_t i = 0; i < count; ++i) value |= uint64_t{bytes[i]} << (8 * i);
    }
    return value;
}

// FNV-1a over 64-bit words in four interleaved lanes (word i goes to lane i mod 4; a last partial
// word is padded with zero bytes), then FNV-1a over the lanes' 32 little-endian bytes. The lanes
// let a big picture be checked at memory speed instead of one byte per multiply.
uint64_t PixelChecksum(const uint8_t* pixels, size_t count) {
    constexpr uint64_t PRIME = 0x100000001b3ull;
    uint64_t a = 0xcbf29ce484222325ull, b = a + 1, c = a + 2, d = a + 3;
    size_t offset = 0;
    for (; offset + 32 <= count; offset += 32) {
        a = (a ^ WordAt(pixels + offset, 8)) * PRIME;
        b = (b ^ WordAt(pixels + offset + 8, 8)) * PRIME;
        c = (c ^ WordAt(pixels + offset + 16, 8)) * PRIME;
        d = (d ^ WordAt(pixels + offset + 24, 8)) * PRIME;
    }
    uint64_t* lanes[] = {&a, &b, &c, &d};
    for (size_t lane = 0; offset < count; offset += 8, ++lane) {
        *lanes[lane] = (*lanes[lane] ^ WordAt(pixels + offset, std::min<size_t>(8, count - offset))) * PRIME;
    }
    std::string combined;
    for (const uint64_t* lane : lanes) PutUint(combined, *lane, 8);
    return RasterCache::ContentHash(combined);
}

std::string EncodeEntry(const RasterKey& key, const Image& image) {
    std::string out;
    out.reserve(HEADER_BYTES + image.pixels.size());
    out.append(RasterCache::MAGIC);
    PutUint(out, RasterCache::FORMAT, 4);
    PutUint(out, static_cast<uint32_t>(image.width), 4);
    PutUint(out, static_cast<uint32_t>(image.height), 4);
    PutUint(out, static_cast<uint32_t>(key.box.width), 4);
    PutUint(out, static_cast<uint32_t>(key.box.height), 4);
    PutUint(out, key.svgHash, 8);
    PutUint(out, PixelChecksum(image.pixels.data(), image.pixels.size()), 8);
    out.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
    return out;
}

// The picture in `bytes`, or why they are not a valid entry for `key` (in `problem`).
std::optional<Image> DecodeEntry(std::string_view bytes, const RasterKey& key, std::string& problem) {
    if (bytes.size() < HEADER_BYTES || bytes.substr(0, RasterCache::MAGIC.size()) != RasterCache::MAGIC) {
        problem = "not a raster cache entry";
        return std::nullopt;
    }
    if (GetUint(bytes, 8, 4) != RasterCache::FORMAT) {
        problem = "format " + std::to_string(GetUint(bytes, 8, 4)) + ", not " + std::to_string(RasterCache::FORMAT);
        return std::nullopt;
    }
    const uint64_t width = GetUint(bytes, 12, 4);
    const uint64_t height = GetUint(bytes, 16, 4);
    const bool boxMatches = GetUint(bytes, 20, 4) == static_cast<uint64_t>(key.box.width) &&
                            GetUint(bytes, 24, 4) == static_cast<uint64_t>(key.box.height);
    if (!boxMatches || GetUint(bytes, 28, 8) != key.svgHash) {
        problem = "made for another picture or size";
        return std::nullopt;
    }
    // The picture fits its box (the raster keeps the aspect ratio, so one side may be smaller).
    if (width < 1 || height < 1 || width > static_cast<uint64_t>(key.box.width) ||
        height > static_cast<uint64_t>(key.box.height)) {
        problem = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels does not fit its box";
        return std::nullopt;
    }
    const size_t pixelBytes = static_cast<size_t>(width * height * 4);
    if (bytes.size() != HEADER_BYTES + pixelBytes) {
        problem = std::to_string(bytes.size()) + " bytes where " + std::to_string(HEADER_BYTES + pixelBytes) +
                  " belong";
        return std::nullopt;
    }
    const auto* pixels = reinterpret_cast<const uint8_t*>(bytes.data() + HEADER_BYTES);
    if (PixelChecksum(pixels, pixelBytes) != GetUint(bytes, 36, 8)) {
        problem = "its pixels do not match their checksum";
        return std::nullopt;
    }
    Image image = Image::Blank(static_cast<int>(width), static_cast<int>(height));
    std::memcpy(image.pixels.data(), pixels, pixelBytes);
    return image;
}

std::string ArtName(const std::filesystem::path& file) {
    std::string name = file.stem().string().substr(0, MAX_ART_NAME);
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) c = '_';
    }
    return name.empty() ? "_" : name;
}

std::string HexOf(uint64_t value) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) hex[static_cast<size_t>(i)] = DIGITS[value & 0xF];
    return hex;
}

struct FolderEntry {
    std::filesystem::path file;
    std::filesystem::file_time_type lastUsed;
    uintmax_t bytes = 0;
};

}  // namespace

RasterKey RasterKey::Of(const std::filesystem::path& file, std::string_view svg, PixelSize box) {
    static const std::string rasteriser = ImageFile::SvgRasteriser();
    std::string hashed(svg);
    hashed += '\0';
    hashed += rasteriser;
    return {ArtName(file), RasterCache::ContentHash(hashed), box};
}

RasterCache::RasterCache(std::filesystem::path folder, uintmax_t maxFolderBytes)
    : _folder(std::move(folder)), _maxFolderBytes(maxFolderBytes) {}

uint64_t RasterCache::ContentHash(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::filesystem::path RasterCache::EntryFile(const RasterKey& key) const {
    return _folder / (key.art + "-" + HexOf(key.svgHash) + "-" + std::to_string(key.box.width) + "x" +
                      std::to_string(key.box.height) + std::string(ENTRY_EXTENSION));
}

std::optional<Image> RasterCache::Find(const RasterKey& key) {
    const std::filesystem::path file = EntryFile(key);
    const FileText read = ReadFileText(file, MAX_ENTRY_BYTES);
    std::string problem = read.problem;
    std::optional<Image> image;
    if (read.bytes) image = DecodeEntry(*read.bytes, key, problem);
    if (image) {
        // Marks the entry as used, for the folder's size limit; a read-only folder keeps the old time.
        std::error_code ignored;
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
        return image;
    }
    if (!read.missing && _reportedDamaged.insert(file.filename().string()).second) {
        Log::Write("Raster cache entry " + file.string() + " is damaged (" + problem + "); the picture is drawn anew");
    }
    return std::nullopt;
}

void RasterCache::Store(const RasterKey& key, const Image& image) {
    if (!_storing || image.IsEmpty()) return;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) return StopStoring(error.message());
    // Unique among the games (the process id) and among the caches of this game (the counter).
    static std::atomic<unsigned> counter = 0;
    const std::filesystem::path file = EntryFile(key);
    std::filesystem::path temporary = file;
    temporary += std::string(TEMPORARY_MARK) + std::to_string(getpid()) + "-" + std::to_string(++counter);
    if (const std::string problem = WriteWholeFile(temporary, EncodeEntry(key, image)); !problem.empty()) {
        std::filesystem::remove(temporary, error);
        return StopStoring(problem);
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        const std::string why = error.message();
        std::filesystem::remove(temporary, error);
        return StopStoring(why);
    }
    Prune(key);
}

void RasterCache::StopStoring(const std::string& why) {
    _storing = false;
    Log::Write("Raster cache folder " + _folder.string() + " cannot be written (" + why +
               "); pictures are drawn from their SVG files this run");
}

// Removes the entries of older versions of `stored`'s art and temporary files left behind, then
// the entries used longest ago while the folder holds more than its limit. Only files
// named as entries are touched: the folder may be one the player chose.
void RasterCache::Prune(const RasterKey& stored) {
    const std::string sameArt = stored.art + "-";
    const std::string current = sameArt + HexOf(stored.svgHash) + "-";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::vector<FolderEntry> kept;
    uintmax_t total = 0;
    std::error_code error;
    std::filesystem::directory_iterator items(_folder, error);
    for (; !error && items != std::filesystem::directory_iterator(); items.increment(error)) {
        const std::filesystem::directory_entry& item = *items;
        const std::string name = item.path().filename().string();
        const bool temporary = name.find(TEMPORARY_MARK) != std::string::npos;
        std::error_code unreadable;
        if ((!temporary && !name.ends_with(ENTRY_EXTENSION)) || !item.is_regular_file(unreadable)) continue;
        const auto lastUsed = item.last_write_time(unreadable);
        if (unreadable) continue;
        const bool abandoned = temporary && now - lastUsed > ABANDONED_AFTER;
        const bool olderArt = !temporary && name.starts_with(sameArt) && !name.starts_with(current);
        if (abandoned || olderArt) {
            std::filesystem::remove(item.path(), unreadable);
        } else if (!temporary) {
            const uintmax_t bytes = item.file_size(unreadable);
            kept.push_back({item.path(), lastUsed, unreadable ? 0 : bytes});
            total += kept.back().bytes;
        }
    }
    if (total <= _maxFolderBytes) return;
    std::sort(kept.begin(), kept.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.lastUsed < b.lastUsed; });
    // Down to three quarters, so the next few stores do not each scan and trim again.
    for (const FolderEntry& entry : kept) {
        if (total <= _maxFolderBytes / 4 * 3) break;
        if (std::filesystem::remove(entry.file, error)) total -= entry.bytes;
    }
}

}  // namespace Engine
