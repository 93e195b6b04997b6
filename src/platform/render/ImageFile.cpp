// PNG and SVG files to and from RGBA8 images through SDL_image. Every decoded surface is
// converted to RGBA32 and copied row by row, so the image never carries SDL's row padding.
#include "platform/render/ImageFile.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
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
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        LogFailure("Could not write PNG", file);
        return false;
    }
    return true;
}

std::optional<Image> ImageFile::Load(const std::filesystem::path& file) {
    SDL_ClearError();
    return DecodedOrLogged(SurfacePtr(IMG_Load(file.string().c_str())), file);
}

std::optional<Image> ImageFile::LoadSvg(const std::filesystem::path& file, int maxWidth, int maxHeight) {
    SDL_ClearError();
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Write("Could not load image " + file.string() + ": the file can not be opened");
        return std::nullopt;
    }
    const std::string document{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // SDL_image keeps (leaks) its parse of a document without a usable <svg> element, so such a
    // file is refused here before it reaches the library.
    if (document.find("<svg") == std::string::npos) {
        Log::Write("Could not load image " + file.string() + ": no <svg> element");
        return std::nullopt;
    }
    SDL_RWops* memory = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SurfacePtr surface(memory ? IMG_LoadSizedSVG_RW(memory, maxWidth, maxHeight) : nullptr);
    if (memory) SDL_RWclose(memory);
    return DecodedOrLogged(std::move(surface), file);
}

}  // namespace Engine
