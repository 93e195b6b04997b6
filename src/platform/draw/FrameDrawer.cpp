/*
 * Draws each frame as a system in the world's Draw phase. Draw picks the camera, collects and
 * sorts the visible sprites, batches neighbours that share a texture, then lets the overlays draw
 * on top and replays the result if it has to be shown. Textures are remembered per path and size
 * box, so most of the lookup is skipped while a sprite's size stays within its box.
 */
#include "platform/draw/FrameDrawer.h"

#include "platform/app/Application.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/render/GameArea.h"
#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

FrameDrawer::FrameDrawer(World& world, Renderer& renderer, TextureCache& textures, bool skipUnchanged)
    : _world(world), _renderer(renderer), _skipUnchanged(skipUnchanged), _textures(textures) {
    // The callback holds `this`, so the destructor has to remove it, and the world must outlive
    // the drawer.
    _systemId = _world.AddSystem(FramePhase::Draw, [this] { Draw(); });
}

FrameDrawer::~FrameDrawer() { _world.RemoveSystem(_systemId); }

TextureInfo FrameDrawer::Texture(const std::string& path, PixelSize shownPixels) {
    // Sizes in one rasterising box share a texture, so a picture that grows or shrinks in an
    // animation is looked up again only when it moves to the next box.
    const PixelSize box{TextureCache::BucketSide(shownPixels.width), TextureCache::BucketSide(shownPixels.height)};
    auto found = _pictures.find(path);
    if (found != _pictures.end()) {
        for (ShownPicture& picture : found->second) {
            if (!(picture.box == box)) continue;
            // A cleared texture cache (new screen size) destroyed it: look it up again.
            if (_renderer.TextureSize(picture.info.id).width <= 0) picture.info = LoadTexture(path, shownPixels);
            return picture.info;
        }
    }
    // The limit counts path and box pairs, not paths: one picture seen in three boxes counts three
    // times. At the limit everything is forgotten, which also invalidates `found`.
    if (_rememberedPictures >= MAX_REMEMBERED_PICTURES) {
        _pictures.clear();
        _rememberedPictures = 0;
        found = _pictures.end();
    }
    if (found == _pictures.end()) found = _pictures.emplace(path, std::vector<ShownPicture>{}).first;
    found->second.push_back({box, LoadTexture(path, shownPixels)});
    ++_rememberedPictures;
    return found->second.back().info;
}

TextureInfo FrameDrawer::LoadTexture(const std::string& path, PixelSize shownPixels) {
    const auto file = Resources::FilePath(path);
    // Texture remembers the result of Missing() too, so an absent file is not looked for again
    // each frame.
    return file ? _textures.Load(*file, shownPixels) : _textures.Missing();
}

void FrameDrawer::Draw() {
    const Camera* camera = Camera::Main();
    _renderer.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    if (camera) {
        // In a wide window the world stays inside the portrait game area, like the UI.
        const PixelRect area = GameAreaOf({Application::ScreenWidth(), Application::ScreenHeight()});
        const bool wholeScreen = area.width == Application::ScreenWidth() && area.height == Application::ScreenHeight();
        if (!wholeScreen) _renderer.SetClipRect(area);
        DrawSprites();
        // Lifted before the overlays, which may use the whole screen and run even when there is no
        // camera.
        if (!wholeScreen) _renderer.SetClipRect(std::nullopt);
    }
    for (const Overlay& overlay : _overlays) overlay(_renderer, _textures);
    // The exchange clears the request as it reads it, so one request does not force every later
    // frame to be shown.
    _presented = !_skipUnchanged || _renderer.Changed() || std::exchange(_redrawRequested, false);
    if (_presented) _renderer.Replay();
}

void FrameDrawer::DrawSprites() {
    // Draw calls this only after finding a camera, so Main() is not null here.
    const OrthoCamera projection = Camera::Main()->Projection();
    const Affine2 screenFromWorld = projection.ScreenFromWorld();
    const float pixelsPerUnit = projection.PixelsPerUnit();

    _visible.clear();
    _world.ForEachObject(
        [&](GameObject& object) {
            for (const auto& component : object.Components()) {
                auto* sprite = dynamic_cast<SpriteRenderer*>(component.get());
                if (sprite && sprite->IsActiveAndEnabled() && !sprite->sprite.Empty() && sprite->color.a > 0.0f) {
                    const float z = sprite->GetTransform().Position().z;
                    // The list's size before the push serves as the hierarchy index that settles
                    // ties in the sort.
                    _visible.push_back({sprite, sprite->sortingOrder, std::isnan(z) ? 0.0f : z, _visible.size()});
                }
            }
        },
        false);
    // Back to front; objects of equal order and depth keep hierarchy order (a stable sort would
    // ask for a buffer every frame).
    std::sort(_visible.begin(), _visible.end(), [](const VisibleSprite& a, const VisibleSprite& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Larger z is farther away and goes first: with equal sortingOrder, z 5 is drawn before z
        // 1.
        if (a.z != b.z) return a.z > b.z;  // never NaN: the sort needs a strict order
        return a.hierarchyIndex < b.hierarchyIndex;
    });

    TextureId batchTexture;
    for (const VisibleSprite& visible : _visible) {
        const SpriteRenderer* renderer = visible.renderer;
        const Transform& transform = renderer->GetTransform();
        const Vec3 position = transform.Position();
        const Vec3 scale = transform.LossyScale();
        // The size is taken without sign, so a mirrored sprite works: 1.5 units at scale -2 and 50
        // pixels per unit gives 150. Rounding up keeps a tiny sprite at 1 pixel; only a zero size
        // gives 0 and is skipped.
        const PixelSize shown{static_cast<int>(std::ceil(std::fabs(renderer->size.x * scale.x) * pixelsPerUnit)),
                              static_cast<int>(std::ceil(std::fabs(renderer->size.y * scale.y) * pixelsPerUnit))};
        if (shown.width == 0 || shown.height == 0) continue;
        const TextureInfo texture = Texture(renderer->sprite.path, shown);
        // Sprites are not regrouped by texture, as that would break the depth order: textures A,
        // A, B, A make three draws. On the first sprite the batch is empty and Flush does nothing.
        if (!(texture.id == batchTexture)) {
            Flush(batchTexture);
            batchTexture = texture.id;
        }
        Sprite quad;
        quad.size = renderer->size;
        quad.position = {position.x, position.y};
        quad.rotationDegrees = transform.AngleZ();
        // Keeps the sign that `shown` dropped, so a negative scale still reaches the quad.
        quad.scale = {scale.x, scale.y};
        quad.colour = renderer->color;
        SpriteMesh::AppendSimple(_batch, screenFromWorld, quad);
    }
    // The loop flushes only on a texture change, so the last batch is still waiting here.
    Flush(batchTexture);
}

void FrameDrawer::Flush(TextureId texture) {
    if (_batch.IsEmpty()) return;
    _renderer.DrawMesh(texture, _batch);
    _batch.Clear();
}

}  // namespace Engine
