// The shared part of every graphic: the default quad drawing, the rectangle hit test and the
// transition tint with its fades.
#include "platform/ui/Graphic.h"

#include "platform/ui/UiAffine.h"

#include <algorithm>

namespace Engine {

// Draw turns a subclass's quads from own space into coloured triangles on screen: it picks the
// mesh of the picture's texture, maps each corner and appends to what the mesh already holds. The
// tint is kept apart from the quads. StartFade records where a fade begins, AdvanceFade moves the
// tint by elapsed time, and DrawColor multiplies in whatever the tint is when the vertices are
// written.
Rect Graphic::LaidOutRect() const {
    const RectTransform* rect = Owner().GetRectTransform();
    return rect ? rect->LaidOutRect() : Rect{};
}

void Graphic::Draw(UiDrawContext& context) {
    _quads.clear();
    PopulateMesh(_quads);
    if (_quads.size() < 4) return;
    const SpriteRef sprite = MainSprite();
    TextureId texture = context.White().id;
    if (!sprite.Empty()) {
        const Rect rect = LaidOutRect();
        const Vec2 scale = AxisScale(context.ScreenFromLocal());
        // Size on screen in whole pixels, rounded down but at least 1 each way: 50.6 units at
        // scale 2 ask for 101.
        const PixelSize shown{std::max(1, static_cast<int>(rect.width * scale.x)), std::max(1, static_cast<int>(rect.height * scale.y))};
        texture = context.Picture(sprite.path, shown).id;
    }
    Mesh& mesh = context.MeshFor(texture);
    const Affine2& map = context.ScreenFromLocal();
    for (size_t quad = 0; quad + 3 < _quads.size(); quad += 4) {
        const int first = static_cast<int>(mesh.vertices.size());
        for (size_t corner = 0; corner < 4; ++corner) {
            const Vertex& v = _quads[quad + corner];
            mesh.vertices.push_back({map.Apply(v.position), DrawColor(v.colour, context), v.uv});
        }
        // Two triangles share the diagonal from the first to the third corner. Indices count from
        // the vertices already in the mesh: with 8 there, they are 8, 9, 10 and 8, 10, 11.
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

bool Graphic::Raycast(Vec2 localPoint) const { return LaidOutRect().Contains(localPoint); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    StartFade(target, duration, ignoreTimeScale, true, useAlpha);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(_tint.WithAlpha(alpha), duration, ignoreTimeScale, false, true);
}

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale, bool rgb, bool alpha) {
    // Starting from the present tint lets a new fade take over a running one without a jump. A
    // duration of 0 or less is never marked running, so AdvanceFade does not divide by it.
    _fade = {_tint, target, duration, 0.0f, ignoreTimeScale, rgb, alpha, duration > 0.0f};
    if (!_fade.running) ApplyFade(1.0f);
}

void Graphic::AdvanceFade(float scaledSeconds, float unscaledSeconds) {
    if (!_fade.running) return;
    _fade.elapsed += _fade.ignoreTimeScale ? unscaledSeconds : scaledSeconds;
    // Clamped so a long frame stops at the target: 0.13 s into a 0.1 s fade gives 1.3, cut to 1.
    const float t = std::clamp(_fade.elapsed / _fade.duration, 0.0f, 1.0f);
    ApplyFade(t);
    if (t >= 1.0f) _fade.running = false;
}

void Graphic::ApplyFade(float t) {
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    if (_fade.rgb) {
        _tint.r = mix(_fade.from.r, _fade.to.r);
        _tint.g = mix(_fade.from.g, _fade.to.g);
        _tint.b = mix(_fade.from.b, _fade.to.b);
    }
    if (_fade.alpha) _tint.a = mix(_fade.from.a, _fade.to.a);
}

Color Graphic::DrawColor(Color base, const UiDrawContext& context) const {
    return {base.r * _tint.r, base.g * _tint.g, base.b * _tint.b, base.a * _tint.a * context.GroupAlpha()};
}

}  // namespace Engine
