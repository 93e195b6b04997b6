// How much memory the game's own process holds, for the bot's soak summary and memory checks.
// Read from the operating system; nothing where it does not tell.
#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// The process's resident set in bytes (on Linux from /proc/self/statm): the pages in RAM now,
// shared libraries included.
std::optional<uint64_t> ResidentBytes();

}  // namespace Engine
