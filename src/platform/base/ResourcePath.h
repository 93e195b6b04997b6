// Resource paths name files under the content root. They may hold only letters, digits,
// '_', '-', '.' and '/', must not be empty, absolute, or contain a ".." segment. This keeps
// a name that came from outside (a saved game, a preference) from reading beyond content/.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

// True when `path` obeys the rules above. Logs nothing.
bool IsSafeResourcePath(std::string_view path);

// The file a resource path names under `contentRoot`, or nothing (with a log line naming
// the path) when the path breaks the rules.
std::optional<std::filesystem::path> ResolveResourcePath(const std::filesystem::path& contentRoot,
                                                         std::string_view path);

}  // namespace Engine
