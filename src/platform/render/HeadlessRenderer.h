// Draws without a window: SDL's software renderer on an RGBA32 surface of a fixed size. Needs no
// video subsystem, so it runs under SDL_VIDEODRIVER=dummy in tests, tools and headless runs.
#pragma once

#include "platform/render/SdlRenderer.h"

#include <memory>

struct SDL_Surface;

namespace Engine {

class HeadlessRenderer final : public SdlRenderer {
public:
    // A renderer drawing `size` pixels. A size outside 1..MAX_SIDE per side is logged and clamped
    // into that range; nullptr (with a log line) only when SDL can not make the surface.
    static std::unique_ptr<HeadlessRenderer> Create(PixelSize size);
    ~HeadlessRenderer() override;

    // Flushes the queued draws into the surface; nothing is shown anywhere.
    void EndFrame() override;

    static constexpr int MAX_SIDE = 8192;

private:
    HeadlessRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Surface* _surface;
};

}  // namespace Engine
