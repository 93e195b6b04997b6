// The raster cache's entry file: any bytes in place of an entry are either refused (the picture
// is drawn anew) or give a picture that fits the entry's box with every pixel there, and a
// picture stored over them is found again as it was stored.
#include "support/FuzzContent.h"

#include "platform/render/RasterCache.h"

#include <memory>

namespace {

std::unique_ptr<FuzzSupport::TemporaryFolder> g_folder;

// The key the seeds in corpus/raster_cache_entry were written for (their SVG hash is the
// FNV-1a hash of "<svg/>").
const Engine::RasterKey KEY{"fuzz", Engine::RasterCache::ContentHash("<svg/>"), {8, 8}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    g_folder = FuzzSupport::MemoryFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::RasterCache cache(g_folder->Path());
    FuzzSupport::WriteFile(cache.EntryFile(KEY), FuzzSupport::Bytes(data, size));
    if (const std::optional<Engine::Image> found = cache.Find(KEY)) {
        if (found->width < 1 || found->height < 1 || found->width > KEY.box.width || found->height > KEY.box.height) {
            FuzzSupport::Fail("a picture larger than its box was accepted");
        }
        if (found->pixels.size() != static_cast<size_t>(found->width) * static_cast<size_t>(found->height) * 4) {
            FuzzSupport::Fail("a picture without all its pixels was accepted");
        }
    }
    const Engine::Image stored = Engine::Image::Filled(8, 5, {1, 2, 3, 4});
    cache.Store(KEY, stored);
    const std::optional<Engine::Image> again = cache.Find(KEY);
    if (!again || again->Size() != stored.Size() || again->pixels != stored.pixels) FuzzSupport::Fail("a stored picture was not found again");
    return 0;
}
