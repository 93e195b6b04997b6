/*
 * Measures the process's resident memory through the kernel's page count and trims the C library's
 * heap on request.
 */
#include "platform/app/ProcessMemory.h"

#include <fstream>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

std::optional<uint64_t> ResidentBytes() {
    // statm: total program size, then resident pages, both in pages.
    std::ifstream statm("/proc/self/statm");
    uint64_t totalPages = 0;
    uint64_t residentPages = 0;
    // The total is read only to reach the second field; a file that did not open fails here too.
    if (!(statm >> totalPages >> residentPages)) return std::nullopt;
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return std::nullopt;
    return residentPages * static_cast<uint64_t>(pageSize);
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Engine
