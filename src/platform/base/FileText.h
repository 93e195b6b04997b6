// Reading a whole file from outside the program (content, the data folder, a script) with a limit
// on its size, so a huge or endless file (a device, a mistaken path) is refused with a reason
// before anything is allocated for it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

struct FileText {
    std::optional<std::string> bytes;  // the whole file when it was read
    std::string problem;               // otherwise: "cannot be opened", "is not a regular file", ...
    bool missing = false;              // set when the problem is that there is no such file
};

// The bytes of the regular file `file`, refused when it is larger than `maxBytes`. Logs nothing:
// the caller names the file in its own line.
FileText ReadFileText(const std::filesystem::path& file, size_t maxBytes);

// Empty when `file` is a regular file of at most `maxBytes` bytes, otherwise the problem in the
// words of ReadFileText; for readers that hand the path to a library.
std::string CheckFileSize(const std::filesystem::path& file, size_t maxBytes);

}  // namespace Engine
