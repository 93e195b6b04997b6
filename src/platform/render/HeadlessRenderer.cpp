// The software renderer on an offscreen surface, for runs without a window. SDL is not
// initialised for it: a software renderer on a surface needs no subsystem.
#include "platform/render/HeadlessRenderer.h"

#include "platform/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// A side of 0 becomes 1 and one of 10000 becomes 8192. Width and height pass through separately,
// so each side out of range writes its own log line.
int ClampedSide(int side, const char* name) {
    const int clamped = std::clamp(side, 1, HeadlessRenderer::MAX_SIDE);
    if (clamped != side) {
        Log::Write(std::string("Headless screen ") + name + " " + std::to_string(side) + " is out of range; using " +
                   std::to_string(clamped));
    }
    return clamped;
}

}  // namespace

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::Create(PixelSize size) {
    const int width = ClampedSide(size.width, "width");
    const int height = ClampedSide(size.height, "height");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Write(std::string("Could not create the headless surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Write(std::string("Could not create the software renderer: ") + SDL_GetError());
        // Nothing else owns the surface yet, so this path has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<HeadlessRenderer>(new HeadlessRenderer(renderer, surface));
}

HeadlessRenderer::HeadlessRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : SdlRenderer(renderer), _surface(surface) {}

HeadlessRenderer::~HeadlessRenderer() {
    // The renderer draws into the surface, so it must go first. The base class destructor runs
    // only after this body, when the surface is already freed.
    DestroyRenderer();
    SDL_FreeSurface(_surface);
}

// SDL may hold draw calls in a batch; without the flush, the surface could lack the frame's last
// draws.
void HeadlessRenderer::EndFrame() { SDL_RenderFlush(NativeRenderer()); }

}  // namespace Engine
