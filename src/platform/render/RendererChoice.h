// Which of SDL's renderers draws the game's window: the GPU through OpenGL, or SDL's software
// renderer on the window's own surface. Decided before the window is made (an OpenGL window
// needs its flag from the start) and without loading any GL library: on desktop Linux a machine
// with a DRM render node (/dev/dri/renderD*) has a GPU driver, one without it would only get
// Mesa's software GL, which costs far more start-up time, threads and memory than SDL's own
// software renderer. PATHWELL_RENDERER=gpu or =software overrides the guess.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

enum class RendererKind { Gpu, Software };

// The environment variable a player sets to choose: "gpu" or "software".
inline constexpr const char* RENDERER_VARIABLE = "PATHWELL_RENDERER";
// Where Linux lists its DRM devices.
inline constexpr const char* DRM_DEVICE_FOLDER = "/dev/dri";

// The renderer for `requested` (the variable's value; empty or unknown values are ignored) on
// a machine that has (or lacks) a GPU render node.
RendererKind ChooseRendererKind(std::optional<std::string_view> requested, bool hasRenderNode);
// True when `folder` holds a DRM render node (a file named renderD<number>).
bool HasRenderNode(const std::filesystem::path& folder);
// The choice for this machine and this run; on platforms other than desktop Linux, the GPU.
RendererKind ChooseRendererKindForThisMachine();

}  // namespace Engine
