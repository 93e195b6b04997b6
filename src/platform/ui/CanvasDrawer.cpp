// The canvas overlay: walks the draw list, batches triangles by texture and clip, keeps the
// glyph atlas pages uploaded and caches picture lookups so a steady frame allocates nothing.
#include "platform/ui/CanvasDrawer.h"

#include "platform/core/World.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiFonts.h"

#include <cmath>

namespace Engine {
namespace {

// Walks the UI draw list and turns it into mesh calls on the frame's renderer. Draw refreshes the
// UI, then each visible graphic calls back into this object, which answers from _current and
// collects triangles in the single _batch. Flush submits them with _batchTexture and _batchClip,
// so neither may change while triangles are waiting. ToPixels rounds outward to keep partly
// covered pixels inside the clip: left 10.4 and right 20.2 become left 10, width 11.
PixelRect ToPixels(const ScreenBox& box) {
    const int left = static_cast<int>(std::floor(box.left));
    const int top = static_cast<int>(std::floor(box.top));
    const int right = static_cast<int>(std::ceil(box.right));
    const int bottom = static_cast<int>(std::ceil(box.bottom));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

void CanvasDrawer::Attach(World& world, FrameDrawer& frame, Renderer& renderer) {
    auto drawer = std::make_shared<CanvasDrawer>(world, frame, renderer);
    // The lambda's copy of the shared_ptr is what owns the drawer once Attach returns.
    frame.AddOverlay([drawer](Renderer& target, TextureCache& textures) { drawer->Draw(target, textures); });
}

CanvasDrawer::CanvasDrawer(World& world, FrameDrawer& frame, Renderer& renderer)
    : _world(world), _frame(frame), _renderer(renderer), _system(world) {}

CanvasDrawer::~CanvasDrawer() {
    for (TextureId page : _pages) _renderer.DestroyTexture(page);
}

void CanvasDrawer::Draw(Renderer& target, TextureCache& textures) {
    _target = &target;
    _textures = &textures;
    _system.Refresh();
    // Brings the renderer and the remembered _rendererClip to the same state, no clip; UseClip
    // relies on that match when it skips a call.
    _target->SetClipRect(std::nullopt);
    _rendererClip.reset();
    _batchClip.reset();
    for (const UiDrawItem& item : _system.DrawList().Items()) {
        if (!item.drawn) continue;
        std::optional<PixelRect> clip;
        if (item.clipped) {
            const ScreenBox bounds = BoundsOf(item.screenFromLocal, item.graphic->LaidOutRect());
            if (item.clip.IsEmpty() || bounds.Intersect(item.clip).IsEmpty()) continue;  // masked away entirely
            clip = ToPixels(item.clip);
        }
        if (clip != _batchClip) {
            // Waiting triangles belong to the previous clip, so they are drawn before _batchClip
            // changes.
            Flush();
            _batchClip = clip;
        }
        _current = &item;
        item.graphic->Draw(*this);
    }
    // No later texture or clip change will push out the last batch, and Flush needs _target, which
    // is cleared below.
    Flush();
    _current = nullptr;
    _target->SetClipRect(std::nullopt);
    _target = nullptr;
    _textures = nullptr;
}

TextureInfo CanvasDrawer::Picture(const std::string& path, PixelSize shownPixels) {
    return _frame.Texture(path, shownPixels);
}

TextureInfo CanvasDrawer::White() { return _textures->White(); }

TextureId CanvasDrawer::GlyphPage(uint32_t page) {
    UploadAtlas();
    // A page number beyond the uploaded pages yields a default TextureId instead of an
    // out-of-range read.
    return page < _pages.size() ? _pages[page] : TextureId{};
}

void CanvasDrawer::UploadAtlas() {
    const GlyphAtlas& atlas = UiFonts::Library().Atlas();
    // GlyphPage comes through here on every call, so an unchanged atlas costs just this
    // comparison.
    if (atlas.Version() == _atlasVersion) return;
    _atlasVersion = atlas.Version();
    for (size_t i = 0; i < atlas.PageCount(); ++i) {
        const AtlasPage& page = atlas.Page(i);
        // New pages are appended in index order, so _pages, _pageVersions and the atlas share one
        // index.
        if (i >= _pages.size()) {
            const std::vector<uint8_t> rgba = atlas.PageRgba(i, {0, page.height});
            _pages.push_back(_target->CreateTexture(page.width, page.height, rgba.data()));
            _pageVersions.push_back(page.version);
        } else if (page.version > _pageVersions[i]) {
            // Only the shelves that took glyphs since the last upload are sent again.
            const AtlasRows rows = atlas.ChangedRows(i, _pageVersions[i]);
            if (rows.count > 0) {
                const std::vector<uint8_t> rgba = atlas.PageRgba(i, rows);
                _target->UpdateTexture(_pages[i], {0, rows.first, page.width, rows.count}, rgba.data());
            }
            _pageVersions[i] = page.version;
        }
    }
}

Mesh& CanvasDrawer::MeshFor(TextureId texture) {
    if (!(texture == _batchTexture)) {
        // Flush draws with the old _batchTexture, so it runs before the assignment. It also
        // empties the mesh callers hold by reference: they must finish adding triangles before
        // asking for another texture.
        Flush();
        _batchTexture = texture;
    }
    return _batch;
}

void CanvasDrawer::UseClip(const std::optional<PixelRect>& clip) {
    if (clip == _rendererClip) return;
    _target->SetClipRect(clip);
    _rendererClip = clip;
}

void CanvasDrawer::Flush() {
    if (_batch.IsEmpty()) return;
    UseClip(_batchClip);
    _target->DrawMesh(_batchTexture, _batch);
    _batch.Clear();
}

}  // namespace Engine
