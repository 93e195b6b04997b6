// What the fuzz targets share: temporary folders, among them a content root of their own (empty,
// or the shipped content linked in file by file so a fuzzed file can sit beside the real ones), a
// quiet log, and a fresh class-wide state for every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace FuzzSupport {

// The text of one fuzz input.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The content folder of the build the targets were made in (fonts and art included).
const std::filesystem::path& ShippedContent();

// Drops every log line: the readers log each bad input, and writing them would be most of a run.
// With PATHWELL_FUZZ_LOG set in the environment (to replay an input) the log is kept.
void QuietLog();

// Puts every class-wide state back as a fresh process has it (run before each input).
void FreshState();

// Reports a broken rule of the reader on standard error and aborts, which libFuzzer records as a
// find with the input that caused it.
[[noreturn]] void Fail(const std::string& what);

// Writes `bytes` to `file` (its folders made as needed), replacing what it held.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A fresh folder in `parent` (by default the temporary folder, TMPDIR), removed with what it
// holds when it goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A temporary folder in memory (/dev/shm) when the system has one, else in TMPDIR: a target whose
// reader syncs its files to disk runs many times faster there.
std::unique_ptr<TemporaryFolder> MemoryFolder();

// A temporary content root for the whole run, made the resource root when it is made, and removed
// with what was written in it when it goes.
class ScratchContent {
public:
    enum class Start { Empty, WithShippedContent };
    explicit ScratchContent(Start start);
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    // Writes `bytes` to `relativePath` (folders made as needed) and forgets the cached documents.
    void Write(const std::filesystem::path& relativePath, std::string_view bytes) const;
    const std::filesystem::path& Root() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
};

}  // namespace FuzzSupport
