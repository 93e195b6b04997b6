// The game's window and its renderer: a resizable, high-DPI aware portrait window titled
// "Pathwell", made once with the flags of the renderer chosen for it (see RendererChoice): an
// OpenGL window drawn by SDL's accelerated renderer, or a plain window drawn by SDL's software
// renderer on its surface, also when the accelerated one cannot be made. Event handling stays
// with the caller, who gets the window through an opaque pointer.
#pragma once

#include "platform/render/Image.h"
#include "platform/render/PixelGeometry.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/SdlRenderer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title = "Pathwell";
    int width = 540;     // window coordinates (points); a high-DPI screen gives more pixels
    int height = 960;
    std::optional<int> x;  // the top-left corner in window coordinates; centred when empty
    std::optional<int> y;
    bool resizable = true;
    bool vsync = false;  // wait for the display's refresh when presenting
    RendererKind renderer = RendererKind::Gpu;
};

class SdlWindowRenderer final : public SdlRenderer {
public:
    // Opens the window (starting SDL's video subsystem if needed) and its renderer; nullptr with a
    // log line when no window or renderer can be made.
    static std::unique_ptr<SdlWindowRenderer> Create(const WindowSettings& settings = {});
    ~SdlWindowRenderer() override;

    // Presents the frame in the window.
    void EndFrame() override;

    // The SDL_Window* for the caller's event handling; lives as long as this renderer.
    void* NativeWindow() const;
    // The window's drawable size in pixels (larger than its size in points on high-DPI screens).
    PixelSize WindowSizeInPixels() const;
    // The window's size in window coordinates, the unit of SDL's mouse and touch positions.
    PixelSize WindowSizeInPoints() const;
    // Turns waiting for the display refresh on or off; false when the driver refuses.
    bool SetVSync(bool enabled);
    // True when the software fallback draws this window.
    bool IsSoftware() const { return _software; }
    // Shows `icon` (RGBA) as the window's icon in the title bar and task bar.
    void SetIcon(const Image& icon);
    // The window's position and size in window coordinates, as the desktop has them now.
    PixelRect Geometry() const;
    // Takes the window off the screen (the game is closing); drawing into it stays valid.
    void Hide();
    // The usable area (without task bars and docks) of every display, in window coordinates;
    // empty when the video driver reports none.
    static std::vector<PixelRect> UsableDisplayAreas();

private:
    SdlWindowRenderer(SDL_Renderer* renderer, SDL_Window* window, bool software);
    SDL_Window* _window;
    bool _software;
};

}  // namespace Engine
