// Window creation with the chosen renderer and the software fallback. The window gets the OpenGL
// flag only when the GPU draws it: SDL would otherwise destroy and remake it when its OpenGL
// renderer is created (a second window appears), and a software-drawn window must not load GL.
// The video subsystem is started and stopped by reference count, so the caller's own SDL_Init is
// left intact.
#include "platform/render/SdlWindowRenderer.h"

#include "platform/base/Log.h"

#include <SDL.h>

#include <string>

namespace Engine {
namespace {

Uint32 WindowFlags(const WindowSettings& settings) {
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.renderer == RendererKind::Gpu) flags |= SDL_WINDOW_OPENGL;
    return flags;
}

SDL_Window* CreateWindow(const WindowSettings& settings) {
    const int x = settings.x.value_or(SDL_WINDOWPOS_CENTERED);
    const int y = settings.y.value_or(SDL_WINDOWPOS_CENTERED);
    return SDL_CreateWindow(settings.title.c_str(), x, y, settings.width, settings.height, WindowFlags(settings));
}

// The renderer for a window made with WindowFlags; software when the GPU's cannot be made.
SDL_Renderer* CreateRenderer(SDL_Window* window, const WindowSettings& settings, bool& software) {
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (settings.renderer == RendererKind::Gpu) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
        software = false;
        if (renderer) return renderer;
        Log::Write(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
    }
    software = true;
    // The window's own surface, never a GL texture standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
}

}  // namespace

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::Create(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Write(std::string("Could not start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    WindowSettings made = settings;
    SDL_Window* window = CreateWindow(made);
    if (!window && made.renderer == RendererKind::Gpu) {
        Log::Write(std::string("No OpenGL window (") + SDL_GetError() + "); drawing in software");
        made.renderer = RendererKind::Software;
        window = CreateWindow(made);
    }
    if (!window) {
        Log::Write(std::string("Could not open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    bool software = false;
    SDL_Renderer* renderer = CreateRenderer(window, made, software);
    if (!renderer) {
        Log::Write(std::string("Could not create a renderer for the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindowRenderer>(new SdlWindowRenderer(renderer, window, software));
}

SdlWindowRenderer::SdlWindowRenderer(SDL_Renderer* renderer, SDL_Window* window, bool software)
    : SdlRenderer(renderer), _window(window), _software(software) {}

SdlWindowRenderer::~SdlWindowRenderer() {
    DestroyRenderer();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void* SdlWindowRenderer::NativeWindow() const { return _window; }

void SdlWindowRenderer::EndFrame() { SDL_RenderPresent(NativeRenderer()); }

PixelSize SdlWindowRenderer::WindowSizeInPixels() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(_window, &size.width, &size.height);
    return size;
}

PixelSize SdlWindowRenderer::WindowSizeInPoints() const {
    PixelSize size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    return size;
}

void SdlWindowRenderer::SetIcon(const Image& icon) {
    if (icon.IsEmpty()) return;
    // The surface only borrows the pixels; SDL copies them into the window's icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Write(std::string("Could not make the window icon: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

PixelRect SdlWindowRenderer::Geometry() const {
    PixelRect geometry;
    SDL_GetWindowPosition(_window, &geometry.x, &geometry.y);
    SDL_GetWindowSize(_window, &geometry.width, &geometry.height);
    return geometry;
}

void SdlWindowRenderer::Hide() { SDL_HideWindow(_window); }

std::vector<PixelRect> SdlWindowRenderer::UsableDisplayAreas() {
    std::vector<PixelRect> areas;
    const int displays = SDL_GetNumVideoDisplays();
    for (int display = 0; display < displays; ++display) {
        SDL_Rect area;
        if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
            areas.push_back({area.x, area.y, area.w, area.h});
        }
    }
    return areas;
}

bool SdlWindowRenderer::SetVSync(bool enabled) {
    return SDL_RenderSetVSync(NativeRenderer(), enabled ? 1 : 0) == 0;
}

}  // namespace Engine
