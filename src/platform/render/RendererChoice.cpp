/*
 * Picks between GPU and software drawing from two inputs, an environment variable and a scan of a
 * device folder. On desktop Linux ChooseRendererKindForThisMachine gathers both and hands them to
 * ChooseRendererKind, where a recognised request wins over the scan. On other platforms it answers
 * Gpu without consulting either.
 */
#include "platform/render/RendererChoice.h"

#include "platform/base/Log.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Engine {
namespace {

// Needs at least one character after the prefix, and digits only: renderD128 passes, renderD and
// renderD12a do not.
bool IsRenderNodeName(const std::string& name) {
    constexpr std::string_view PREFIX = "renderD";
    if (name.size() <= PREFIX.size() || name.compare(0, PREFIX.size(), PREFIX) != 0) return false;
    for (size_t i = PREFIX.size(); i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

}  // namespace

RendererKind ChooseRendererKind(std::optional<std::string_view> requested, bool hasRenderNode) {
    if (requested == "gpu") return RendererKind::Gpu;
    if (requested == "software") return RendererKind::Software;
    return hasRenderNode ? RendererKind::Gpu : RendererKind::Software;
}

bool HasRenderNode(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error_code, a folder that is missing or cannot be opened gives false instead of an
    // exception.
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return false;
    for (const std::filesystem::directory_entry& entry : entries) {
        if (IsRenderNodeName(entry.path().filename().string())) return true;
    }
    return false;
}

RendererKind ChooseRendererKindForThisMachine() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::optional<std::string_view> requested;
    const char* value = std::getenv(RENDERER_VARIABLE);
    // A variable set to an empty string counts as unset, so it is not logged.
    if (value && *value) {
        requested = value;
        if (*requested != "gpu" && *requested != "software") {
            Log::Write(std::string(RENDERER_VARIABLE) + "=" + value + " is neither gpu nor software; ignored");
        }
    }
    return ChooseRendererKind(requested, HasRenderNode(DRM_DEVICE_FOLDER));
#else
    return RendererKind::Gpu;
#endif
}

}  // namespace Engine
