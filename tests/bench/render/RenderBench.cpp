// Headless frame cost at the phone reference size: 500 textured world sprites built into a mesh
// and drawn in one batch (turned at random or upright, tinted at random or white, to tell SDL's
// software paths apart: upright quads are drawn as stretched rectangles, turned ones by its
// triangle rasteriser, and tinted ones by its colour-modulating blend) or one draw per sprite, the
// vertex building alone, and reading a full frame back for a screenshot.
#include "platform/base/Random.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/OrthoCamera.h"
#include "platform/render/SpriteMesh.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int SPRITE_COUNT = 500;
constexpr Engine::PixelSize SCREEN{1080, 1920};

// Sprites spread over the visible world (camera size 5), about a tile in size, turned at random
// and tinted at random unless told otherwise (the same places and sizes either way).
std::vector<Engine::Sprite> ScatteredSprites(bool turned = true, bool tinted = true) {
    Engine::Random random(7);
    std::vector<Engine::Sprite> sprites(SPRITE_COUNT);
    for (Engine::Sprite& sprite : sprites) {
        const float side = random.Range(0.4f, 1.2f);
        sprite.size = {side, side};
        sprite.position = {random.Range(-2.8f, 2.8f), random.Range(-5.0f, 5.0f)};
        const float angle = random.Range(0.0f, 360.0f);
        sprite.rotationDegrees = turned ? angle : 0.0f;
        const Engine::Color tint{random.Value(), random.Value(), random.Value(), random.Range(0.6f, 1.0f)};
        sprite.colour = tinted ? tint : Engine::Color{1, 1, 1, 1};
    }
    return sprites;
}

// A 128x128 texture with a soft-edged disc, like a rasterised tile or ball.
Engine::TextureId DiscTexture(Engine::Renderer& renderer) {
    Engine::Image image = Engine::Image::Blank(128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const float dx = x - 63.5f, dy = y - 63.5f;
            const float inside = std::clamp(64.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            image.SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(inside * 255.0f)});
        }
    }
    return renderer.CreateTexture(128, 128, image.pixels.data());
}

void BuildMesh(Engine::Mesh& mesh, const Engine::OrthoCamera& camera, const std::vector<Engine::Sprite>& sprites) {
    mesh.Clear();
    const Engine::Affine2 screenFromWorld = camera.ScreenFromWorld();
    for (const Engine::Sprite& sprite : sprites) Engine::SpriteMesh::AppendSimple(mesh, screenFromWorld, sprite);
}

struct Scene {
    std::unique_ptr<Engine::HeadlessRenderer> renderer = Engine::HeadlessRenderer::Create(SCREEN);
    Engine::TextureId texture = DiscTexture(*renderer);
    Engine::OrthoCamera camera{{0, 0}, 5.0f, SCREEN};
    std::vector<Engine::Sprite> sprites = ScatteredSprites();
    Engine::Mesh mesh;
};

void BM_HeadlessFrame500SpritesBatched(benchmark::State& state) {
    Scene scene;
    scene.sprites = ScatteredSprites(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state) {
        scene.renderer->BeginFrame({0.1f, 0.1f, 0.2f, 1.0f});
        BuildMesh(scene.mesh, scene.camera, scene.sprites);
        scene.renderer->DrawMesh(scene.texture, scene.mesh);
        scene.renderer->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * SPRITE_COUNT);
}
BENCHMARK(BM_HeadlessFrame500SpritesBatched)
    ->ArgNames({"turned", "tinted"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame500SpritesOneDrawEach(benchmark::State& state) {
    Scene scene;
    const Engine::Affine2 screenFromWorld = scene.camera.ScreenFromWorld();
    for (auto _ : state) {
        scene.renderer->BeginFrame({0.1f, 0.1f, 0.2f, 1.0f});
        for (const Engine::Sprite& sprite : scene.sprites) {
            scene.mesh.Clear();
            Engine::SpriteMesh::AppendSimple(scene.mesh, screenFromWorld, sprite);
            scene.renderer->DrawMesh(scene.texture, scene.mesh);
        }
        scene.renderer->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * SPRITE_COUNT);
}
BENCHMARK(BM_HeadlessFrame500SpritesOneDrawEach)->Unit(benchmark::kMillisecond);

void BM_BuildMesh500Sprites(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        BuildMesh(scene.mesh, scene.camera, scene.sprites);
        benchmark::DoNotOptimize(scene.mesh.vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * SPRITE_COUNT);
}
BENCHMARK(BM_BuildMesh500Sprites)->Unit(benchmark::kMicrosecond);

void BM_ReadPixelsFullFrame(benchmark::State& state) {
    Scene scene;
    scene.renderer->BeginFrame({0.1f, 0.1f, 0.2f, 1.0f});
    scene.renderer->EndFrame();
    for (auto _ : state) {
        const Engine::Image frame = scene.renderer->ReadPixels();
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_ReadPixelsFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
