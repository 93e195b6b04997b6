// Replacing a small file whole: the new text is written beside it, flushed to the disk and
// renamed over the old file, so a reader (or a sync program) sees the old text or the new one,
// never half of either, even after a power cut.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Engine {

// Makes `file` hold `text`, a new file getting permission bits `mode` (before the umask).
// False with `problem` set (the system's reason) when it could not; the old text stays then.
bool ReplaceFileWhole(const std::filesystem::path& file, const std::string& text, mode_t mode, std::string& problem);

}  // namespace Engine
