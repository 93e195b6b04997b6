// The raster cache on disk: pictures found again by a later run, entries of changed art and
// stale entries removed, damaged or hostile entries refused (logged once) and replaced, a folder
// that cannot be written, and two writers of one entry never showing a reader half a picture.
#include "platform/render/RasterCache.h"

#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Engine::Image;
using Engine::RasterCache;
using Engine::RasterKey;

// Fills the pixel bytes with a running count from the shade, wrapping at 256, so neighbouring
// bytes differ and a shifted or swapped byte shows up in a comparison. Alpha takes part in the
// count too.
Image Picture(int width, int height, uint8_t shade) {
    Image image = Image::Blank(width, height);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(shade + i);
    return image;
}

// Makes a key for a square box. The art path is just a name here: the tests create no such file
// and pass the SVG text themselves.
RasterKey Key(const std::string& art, std::string_view svg, int side) {
    return RasterKey::Of(fs::path("art") / (art + ".svg"), svg, {side, side});
}

// Binary mode keeps the bytes as they are on disk, which the size and damage checks rely on.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed when the statement ends, and the next
// read sees the new bytes.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The cache judges last use by the file's modification time, so backdating it stands in for
// waiting.
void SetLastUse(const fs::path& file, std::chrono::minutes ago) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - ago);
}

TEST(RasterCache, APictureStoredInOneRunIsFoundByTheNext) {
    TestSupport::TempFolder folder;
    const fs::path cacheDir = folder.Path() / "cache" / "pathwell";  // made on the first store
    const RasterKey key = Key("tile_curve", "<svg>curve</svg>", 64);
    const Image picture = Picture(64, 48, 7);
    // This cache object is gone after the statement, so the second one below can find the picture
    // only through the disk.
    RasterCache(cacheDir).Store(key, picture);

    RasterCache nextRun(cacheDir);
    const std::optional<Image> found = nextRun.Find(key);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Size(), picture.Size());
    EXPECT_EQ(found->pixels, picture.pixels);
    // Another size, other bytes of the same art, or other art with the same bytes are not it.
    EXPECT_FALSE(nextRun.Find(Key("tile_curve", "<svg>curve</svg>", 96)));
    EXPECT_FALSE(nextRun.Find(Key("tile_curve", "<svg>curve, redrawn</svg>", 64)));
    EXPECT_FALSE(nextRun.Find(Key("tile_straight", "<svg>curve</svg>", 64)));
}

TEST(RasterCache, ArtNamesBecomePlainFileNames) {
    const RasterKey key = RasterKey::Of("/content/art/../we ird-name.v2.svg", "<svg/>", {32, 16});
    // The folders and the final extension are dropped, and the space, hyphen and inner dot become
    // underscores. With no hyphen left in the name, the first hyphen of the file name marks where
    // the art name ends.
    EXPECT_EQ(key.art, "we_ird_name_v2");
    const fs::path file = RasterCache("/cache").EntryFile(key);
    EXPECT_EQ(file.parent_path(), fs::path("/cache"));
    EXPECT_TRUE(file.filename().string().starts_with("we_ird_name_v2-")) << file;
    EXPECT_TRUE(file.filename().string().ends_with("-32x16.rgba")) << file;
}

TEST(RasterCache, StoringChangedArtRemovesTheOldVersionsOnly) {
    TestSupport::TempFolder folder;
    RasterCache cache(folder.Path());
    const RasterKey oldSmall = Key("ball", "<svg>old</svg>", 32);
    const RasterKey oldLarge = Key("ball", "<svg>old</svg>", 64);
    const RasterKey otherArt = Key("ball_shadow", "<svg>old</svg>", 32);
    for (const RasterKey& key : {oldSmall, oldLarge, otherArt}) cache.Store(key, Picture(key.box.width, 8, 1));
    const fs::path notes = folder.Write("notes.txt", "the player's own file");

    // Same art and box as oldSmall, so the SVG bytes alone make it a new version. Storing it at
    // one size removes the old drawing at both sizes.
    const RasterKey redrawn = Key("ball", "<svg>new</svg>", 32);
    cache.Store(redrawn, Picture(32, 8, 2));
    EXPECT_FALSE(fs::exists(cache.EntryFile(oldSmall)));
    EXPECT_FALSE(fs::exists(cache.EntryFile(oldLarge)));
    EXPECT_TRUE(cache.Find(redrawn));
    // The name ball_shadow begins with ball, so this entry would be lost if old versions were
    // matched by a bare name prefix.
    EXPECT_TRUE(cache.Find(otherArt));
    EXPECT_TRUE(fs::exists(notes));
}

TEST(RasterCache, TheFolderKeepsUnderItsLimitByDroppingTheLeastRecentlyUsed) {
    TestSupport::TempFolder folder;
    const Image picture = Picture(16, 16, 3);  // 1024 pixel bytes, about 1 KiB an entry
    // An entry takes 1024 + 44 = 1068 bytes. Four make 4272 and stay under the limit, while a
    // fifth brings 5340 and starts the trimming.
    RasterCache cache(folder.Path(), 4500);
    std::vector<RasterKey> keys;
    for (int i = 0; i < 4; ++i) {
        keys.push_back(Key("art" + std::to_string(i), "<svg/>", 16));
        cache.Store(keys.back(), picture);
        // Ages run from 100 minutes for the first entry down to 97 for the last, giving a clear
        // order that does not depend on how fast the stores ran.
        SetLastUse(cache.EntryFile(keys.back()), std::chrono::minutes(100 - i));
    }
    const fs::path abandoned = folder.Write("art9-0000000000000000-16x16.rgba.tmp-1-1", "half");
    SetLastUse(abandoned, std::chrono::minutes(60));
    // Keeps its fresh time, unlike the abandoned one: a recent temporary file may belong to
    // another game still writing it, so only its age tells the two apart.
    const fs::path beingWritten = folder.Write("art8-0000000000000000-16x16.rgba.tmp-2-1", "half");
    // Larger than the limit and older than everything else, yet not named like an entry. It must
    // be neither counted nor removed; counting it would push out entries that should stay.
    const fs::path foreign = folder.Write("old.rgba.bak", std::string(8000, 'x'));
    SetLastUse(foreign, std::chrono::minutes(500));
    // A hit must renew the entry's time. Without that, keys[0] would be the first to go in the
    // trimming below.
    ASSERT_TRUE(cache.Find(keys[0]));  // the oldest, used again just now

    const RasterKey newest = Key("art4", "<svg/>", 16);
    // Trimming aims at 4500 * 3 / 4 = 3375 bytes. Four entries are still too many at 4272, three
    // fit at 3204, so the two least recently used go: keys[1] and keys[2].
    cache.Store(newest, picture);  // five entries: over the limit, trimmed to three quarters of it
    EXPECT_TRUE(fs::exists(cache.EntryFile(keys[0])));
    EXPECT_FALSE(fs::exists(cache.EntryFile(keys[1])));
    EXPECT_FALSE(fs::exists(cache.EntryFile(keys[2])));
    EXPECT_TRUE(fs::exists(cache.EntryFile(keys[3])));
    EXPECT_TRUE(fs::exists(cache.EntryFile(newest)));
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(beingWritten));
    EXPECT_TRUE(fs::exists(foreign));
}

// Each case damages a good entry of a 4x4 picture (108 bytes: a 44-byte header, 64 of pixels).
TEST(RasterCache, DamagedEntriesAreRefusedLoggedOnceAndReplaced) {
    // The damage edits the entry's bytes in place, and the reason is the part of the log line that
    // shows which check refused it.
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        const char* reason;
    };
    // Writes the lowest byte first, the order in which the header stores its numbers.
    const auto setUint32 = [](std::string& bytes, size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // The reasons also pin the order of the checks. A width of 0 would make the length wrong as
    // well, but the box is expected to be blamed, so claimed sizes are tested before any length is
    // worked out from them. A box width of 8 still holds the 4x4 picture and passes that test, so
    // the comparison with the key has to catch it. The changed pixel leaves header and length
    // intact, and just the checksum notices.
    const Case cases[] = {
        {"empty", [](std::string& b) { b.clear(); }, "not a raster cache entry"},
        {"cut in the header", [](std::string& b) { b.resize(30); }, "not a raster cache entry"},
        {"cut in the pixels", [](std::string& b) { b.resize(b.size() - 5); }, "bytes where 108 belong"},
        {"bytes added", [](std::string& b) { b += "more"; }, "bytes where 108 belong"},
        {"another file", [](std::string& b) { b.replace(0, 8, "\x89PNG\r\n\x1a\n"); }, "not a raster cache entry"},
        {"a later format", [&](std::string& b) { setUint32(b, 8, 2); }, "format 2, not 1"},
        {"huge picture claimed", [&](std::string& b) { setUint32(b, 12, 0xFFFFFFFF); setUint32(b, 16, 0xFFFFFFFF); },
         "does not fit its box"},
        {"no pixels claimed", [&](std::string& b) { setUint32(b, 12, 0); }, "does not fit its box"},
        {"another box", [&](std::string& b) { setUint32(b, 20, 8); }, "made for another picture or size"},
        {"another SVG", [](std::string& b) { b[30] ^= 0x40; }, "made for another picture or size"},
        {"a pixel changed", [](std::string& b) { b[70] ^= 0x01; }, "do not match their checksum"},
    };
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        RasterCache cache(folder.Path());
        const RasterKey key = Key("star", "<svg>star</svg>", 4);
        const Image picture = Picture(4, 4, 9);
        cache.Store(key, picture);
        std::string bytes = ReadAll(cache.EntryFile(key));
        ASSERT_EQ(bytes.size(), 108u);
        c.damage(bytes);
        WriteAll(cache.EntryFile(key), bytes);

        TestSupport::LogGuard log;
        log.Expect("Raster cache entry " + cache.EntryFile(key).string() + " is damaged (");
        log.Expect(c.reason);
        EXPECT_FALSE(cache.Find(key)) << c.name;
        // The second look must fail quietly: the same cache object has already reported this
        // entry, and the count below allows one line.
        EXPECT_FALSE(cache.Find(key)) << c.name;
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
        // A refused entry must not block its own replacement, so the same object stores the
        // picture and finds it again.
        cache.Store(key, picture);
        const std::optional<Image> found = cache.Find(key);
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->pixels, picture.pixels) << c.name;
    }
}

TEST(RasterCache, AFolderInPlaceOfTheEntryIsRefused) {
    TestSupport::TempFolder folder;
    RasterCache cache(folder.Path());
    const RasterKey key = Key("star", "<svg/>", 4);
    // Puts a folder exactly where the entry's file would go, so both reading and the final rename
    // meet something that is not a file.
    fs::create_directories(cache.EntryFile(key));
    TestSupport::LogGuard log;
    log.Expect("is damaged (is not a regular file)");
    log.Expect("cannot be written");
    EXPECT_FALSE(cache.Find(key));
    cache.Store(key, Picture(4, 4, 1));  // the rename onto a folder fails: storing stops
    EXPECT_FALSE(cache.Find(key));
}

TEST(RasterCache, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    TestSupport::TempFolder folder;
    const fs::path blocked = folder.Write("cache", "a file where the folder should be");
    // The cache folder would have to lie beneath a regular file, so creating it fails whatever
    // rights the user running the test has.
    RasterCache cache(blocked / "pathwell");
    TestSupport::LogGuard log;
    log.Expect("Raster cache folder " + (blocked / "pathwell").string() + " cannot be written");
    // Three different keys give three failing stores, yet one log line: the report is made once
    // per cache, not once per entry.
    for (int side : {4, 8, 16}) cache.Store(Key("ball", "<svg/>", side), Picture(side, side, 1));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(cache.Find(Key("ball", "<svg/>", 4)));
    EXPECT_EQ(ReadAll(blocked), "a file where the folder should be");
}

// Two games rasterising the same art at once: each writes the whole entry under its own name and
// renames it, so a third reading meanwhile finds the full picture or none, never a part.
TEST(RasterCache, ConcurrentWritersOfOneEntryNeverShowAPartialPicture) {
    TestSupport::TempFolder folder;
    const RasterKey key = Key("background", "<svg>background</svg>", 256);
    const Image picture = Picture(256, 256, 5);
    std::atomic<bool> writing = true;
    // Each writer has its own cache object, as a separate game would, so the two share nothing but
    // the folder. Forty stores each keep replacing the entry while the reader looks.
    const auto writer = [&] {
        RasterCache game(folder.Path());
        for (int i = 0; i < 40; ++i) game.Store(key, picture);
    };
    TestSupport::LogGuard log;  // a damaged entry seen by the reader would log
    std::thread first(writer), second(writer);
    std::thread reader([&] {
        RasterCache game(folder.Path());
        while (writing) {
            const std::optional<Image> found = game.Find(key);
            // Finding nothing is allowed, as before the first rename. A picture that is found must
            // match in all of its 262144 bytes.
            if (found) EXPECT_EQ(found->pixels, picture.pixels);
        }
    });
    first.join();
    second.join();
    // Cleared after both writers have finished, so the reader covers their whole run, and before
    // joining the reader, whose loop would otherwise not end.
    writing = false;
    reader.join();
    int leftovers = 0;
    // Counts everything in the folder except the finished entry, so a temporary file left behind
    // by either writer fails the test.
    for (const auto& item : fs::directory_iterator(folder.Path())) leftovers += item.path() != RasterCache(folder.Path()).EntryFile(key);
    EXPECT_EQ(leftovers, 0);
}

}  // namespace
