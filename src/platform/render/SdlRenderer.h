// The drawing interface implemented on an SDL_Renderer with SDL_RenderGeometry; the shared base
// of the window and headless backends, which create the SDL_Renderer and what it draws into.
// SDL's own types stay in the .cpp file; only an opaque pointer crosses this header.
#pragma once

#include "platform/render/Renderer.h"

#include <memory>

struct SDL_Renderer;

namespace Engine {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    void SetClipRect(std::optional<PixelRect> clip) override;
    void DrawTriangles(TextureId texture, const Vertex* vertices, int count, const int* indices,
                       int indexCount) override;
    PixelSize OutputSize() const override;
    Image ReadPixels() override;
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void UpdateTexture(TextureId texture, PixelRect region, const uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    PixelSize TextureSize(TextureId texture) const override;

protected:
    // Takes ownership of `renderer` (not null) and sets it up for alpha blending.
    explicit SdlRenderer(SDL_Renderer* renderer);
    SDL_Renderer* NativeRenderer() const;
    // Frees every texture and the SDL_Renderer. A backend calls it in its destructor before it
    // frees the window or surface the renderer draws into; later calls do nothing.
    void DestroyRenderer();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Engine
