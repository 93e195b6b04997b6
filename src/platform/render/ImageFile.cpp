// PNG and SVG files to and from RGBA8 images through SDL_image. Every decoded surface is
// converted to RGBA32 and copied row by row, so the image never carries SDL's row padding; a PNG
// is encoded in memory and written in one checked step, so a full disk is reported.
#include "platform/render/ImageFile.h"

#include "platform/base/FileText.h"
#include "platform/base/FileWrite.h"
#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <string>

namespace Engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void LogFailure(std::string_view what, const std::filesystem::path& file) {
    Log::Write(std::string(what) + " " + file.string() + ": " + SDL_GetError());
}

// Copies any SDL surface into a tightly packed RGBA8 image; nothing when it can not be converted.
std::optional<Image> ImageFromSurface(SDL_Surface* surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Image image = Image::Blank(rgba->w, rgba->h);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    if (SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.pixels.data() + row * rowBytes, source + static_cast<size_t>(row) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

// An SDL stream that collects what is written to it in `bytes`, so an encoder's output can be
// written to disk in one checked step.
struct GrowingBuffer {
    std::string bytes;
    size_t position = 0;
};

GrowingBuffer& BufferOf(SDL_RWops* stream) { return *static_cast<GrowingBuffer*>(stream->hidden.unknown.data1); }

size_t WriteToBuffer(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    GrowingBuffer& buffer = BufferOf(stream);
    const size_t length = size * count;
    if (buffer.bytes.size() < buffer.position + length) buffer.bytes.resize(buffer.position + length);
    std::memcpy(buffer.bytes.data() + buffer.position, data, length);
    buffer.position += length;
    return count;
}

Sint64 SeekInBuffer(SDL_RWops* stream, Sint64 offset, int whence) {
    GrowingBuffer& buffer = BufferOf(stream);
    const Sint64 base = whence == RW_SEEK_SET ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer.position)
                                                : static_cast<Sint64>(buffer.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start of the buffer");
    buffer.position = static_cast<size_t>(base + offset);
    return base + offset;
}

Sint64 BufferSize(SDL_RWops* stream) { return static_cast<Sint64>(BufferOf(stream).bytes.size()); }

size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int CloseBuffer(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// Encodes `surface` as PNG bytes; false (SDL's error set) when the encoder fails.
bool EncodePng(SDL_Surface* surface, std::string& png) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return false;
    GrowingBuffer buffer;
    stream->hidden.unknown.data1 = &buffer;
    stream->size = BufferSize;
    stream->seek = SeekInBuffer;
    stream->read = ReadNothing;
    stream->write = WriteToBuffer;
    stream->close = CloseBuffer;
    const bool encoded = IMG_SavePNG_RW(surface, stream, 0) == 0;
    SDL_RWclose(stream);
    if (encoded) png = std::move(buffer.bytes);
    return encoded;
}

std::optional<Image> DecodedOrLogged(SurfacePtr surface, const std::filesystem::path& file) {
    std::optional<Image> image;
    if (surface) image = ImageFromSurface(surface.get());
    if (!image) LogFailure("Could not load image", file);
    return image;
}

}  // namespace

bool ImageFile::SavePng(const Image& image, const std::filesystem::path& file) {
    SDL_ClearError();
    if (image.IsEmpty()) {
        Log::Write("Could not write PNG " + file.string() + ": the image is empty");
        return false;
    }
    // SDL wants a mutable pointer for a borrowed surface; saving only reads it.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    std::string png;
    if (!surface || !EncodePng(surface.get(), png)) {
        LogFailure("Could not write PNG", file);
        return false;
    }
    if (const std::string error = WriteWholeFile(file, png); !error.empty()) {
        Log::Write("Could not write PNG " + file.string() + ": " + error);
        return false;
    }
    return true;
}

std::optional<Image> ImageFile::Load(const std::filesystem::path& file) {
    if (const std::string problem = CheckFileSize(file, MAX_FILE_BYTES); !problem.empty()) {
        Log::Write("Could not load image " + file.string() + ": the file " + problem);
        return std::nullopt;
    }
    SDL_ClearError();
    return DecodedOrLogged(SurfacePtr(IMG_Load(file.string().c_str())), file);
}

std::optional<Image> ImageFile::LoadSvg(const std::filesystem::path& file, int maxWidth, int maxHeight) {
    const std::optional<std::string> document = ReadSvg(file);
    return document ? RasteriseSvg(*document, maxWidth, maxHeight, file) : std::nullopt;
}

std::optional<std::string> ImageFile::ReadSvg(const std::filesystem::path& file) {
    FileText read = ReadFileText(file, MAX_FILE_BYTES);
    if (!read.bytes) {
        Log::Write("Could not load image " + file.string() + ": the file " + read.problem);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

std::optional<Image> ImageFile::RasteriseSvg(std::string_view document, int maxWidth, int maxHeight,
                                             const std::filesystem::path& file) {
    // SDL_image keeps (leaks) its parse of a document without a usable <svg> element, so such a
    // document is refused here before it reaches the library.
    if (document.find("<svg") == std::string_view::npos) {
        Log::Write("Could not load image " + file.string() + ": no <svg> element");
        return std::nullopt;
    }
    SDL_ClearError();
    SDL_RWops* memory = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SurfacePtr surface(memory ? IMG_LoadSizedSVG_RW(memory, maxWidth, maxHeight) : nullptr);
    if (memory) SDL_RWclose(memory);
    return DecodedOrLogged(std::move(surface), file);
}

std::string ImageFile::SvgRasteriser() {
    const SDL_version* version = IMG_Linked_Version();
    return "SDL_image " + std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
           std::to_string(version->patch);
}

}  // namespace Engine
