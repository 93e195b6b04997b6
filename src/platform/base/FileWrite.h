// Writing a whole file from bytes in memory, with every step checked: the open, each write and
// the close (where a full disk often shows first). What the game writes on request, screenshots
// and state dumps, goes through here so a failed write is never reported as success.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Replaces `file` with `bytes`. Empty on success, else why it failed ("No space left on device").
// A failed write may leave part of the file behind.
std::string WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Engine
