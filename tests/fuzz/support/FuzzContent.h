// What the fuzz targets share: a content root of their own in a temporary folder (empty, or the
// shipped content linked in file by file so a fuzzed file can sit beside the real ones), a quiet
// log, and a fresh class-wide state for every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace FuzzSupport {

// The text of one fuzz input.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The content folder of the build the targets were made in (fonts and art included).
const std::filesystem::path& ShippedContent();

// Drops every log line: the readers log each bad input, and writing them would be most of a run.
void QuietLog();

// Puts every class-wide state back as a fresh process has it (run before each input).
void FreshState();

// A temporary content root for the whole run, made the resource root while it lives and removed
// with what was written in it afterwards.
class ScratchContent {
public:
    enum class Start { Empty, WithShippedContent };
    explicit ScratchContent(Start start);
    ~ScratchContent();
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    // Writes `bytes` to `relativePath` (folders made as needed) and forgets the cached documents.
    void Write(const std::filesystem::path& relativePath, std::string_view bytes) const;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace FuzzSupport
