// How much memory the game's own process holds, for the bot's soak summary and memory checks
// (read from the operating system; nothing where it does not tell), and giving back what it freed.
#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// The process's resident set in bytes (on Linux from /proc/self/statm): the pages in RAM now,
// shared libraries included.
std::optional<uint64_t> ResidentBytes();

// Gives the heap pages freed so far back to the operating system. Without it the C library keeps
// them for later allocations, so what a screen freed after building itself stays resident. Takes
// about a millisecond; does nothing where the C library has no such call.
void ReturnFreedMemory();

}  // namespace Engine
