// Reading and writing pictures on disk as RGBA8 images: PNG for screenshots, tools and tests,
// and SVG art rasterised at a chosen pixel size. Failures write one log line naming the file.
#pragma once

#include "platform/render/Image.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ImageFile {
public:
    // Largest picture file read, in bytes (the shipped art is SVG of a few KB): a larger file is
    // refused with a log line before any decoder sees it.
    static constexpr size_t MAX_FILE_BYTES = 16 * 1024 * 1024;

    // Writes `image` as a PNG file; false (with a log line) when the image is empty or the file
    // can not be written.
    static bool SavePng(const Image& image, const std::filesystem::path& file);
    // Reads a raster picture (PNG, also the other formats SDL_image decodes) as RGBA8; nothing
    // (with a log line) when the file is missing, damaged or larger than MAX_FILE_BYTES.
    static std::optional<Image> Load(const std::filesystem::path& file);
    // Rasterises an SVG file to fit inside `maxWidth` x `maxHeight` pixels, keeping its aspect
    // ratio (so one side may come out smaller); nothing (with a log line) on failure.
    static std::optional<Image> LoadSvg(const std::filesystem::path& file, int maxWidth, int maxHeight);
    // The two steps of LoadSvg, for callers that look the bytes up elsewhere before rasterising:
    // the SVG document in `file` (nothing, with a log line, when it is missing or too large), and
    // a document rasterised (`file` names it in the log line; refused without an <svg> element).
    static std::optional<std::string> ReadSvg(const std::filesystem::path& file);
    static std::optional<Image> RasteriseSvg(std::string_view document, int maxWidth, int maxHeight,
                                             const std::filesystem::path& file);
    // The name and version of the library that rasterises SVG ("SDL_image 2.6.3"): pixels kept
    // from another version may differ.
    static std::string SvgRasteriser();
};

}  // namespace Engine
