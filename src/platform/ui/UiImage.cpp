// Drawing images: simple and filled quads, nine-sliced grids snapped to whole pixels, and the
// aspect-preserving fit.
#include "platform/ui/UiImage.h"

#include "platform/render/SpriteMesh.h"
#include "platform/ui/SpriteNativeSize.h"
#include "platform/ui/UiAffine.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Converts a size in canvas units to whole screen pixels, rounded up so the picture is not
// requested too small: 10.2 units at scale 2 are 20.4, so 21 pixels. The minimum of 1 keeps a tiny
// or zero size from asking for an empty picture.
PixelSize ShownPixels(Vec2 size, Vec2 scale) {
    return {std::max(1, static_cast<int>(std::ceil(std::fabs(size.x) * scale.x))),
            std::max(1, static_cast<int>(std::ceil(std::fabs(size.y) * scale.y)))};
}

FillMethod ToRenderFill(ImageFillMethod method) {
    switch (method) {
    case ImageFillMethod::Horizontal: return FillMethod::Horizontal;
    case ImageFillMethod::Vertical: return FillMethod::Vertical;
    case ImageFillMethod::Radial360: break;
    }
    return FillMethod::Radial360;
}

// Horizontal and vertical fills treat every origin other than 1 as left or bottom. A radial origin
// is clamped into the table, so 7 becomes 3 (left) and -1 becomes 0 (bottom).
FillOrigin ToRenderOrigin(ImageFillMethod method, int origin) {
    switch (method) {
    case ImageFillMethod::Horizontal: return origin == 1 ? FillOrigin::Right : FillOrigin::Left;
    case ImageFillMethod::Vertical: return origin == 1 ? FillOrigin::Top : FillOrigin::Bottom;
    case ImageFillMethod::Radial360: break;
    }
    static constexpr FillOrigin RADIAL[4] = {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left};
    return RADIAL[std::clamp(origin, 0, 3)];
}

}  // namespace

const std::vector<std::pair<ImageType, const char*>>& EnumNames<ImageType>::Get() {
    // Static, because callers get a reference to the table.
    static const std::vector<std::pair<ImageType, const char*>> names = {
        {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
    return names;
}

const std::vector<std::pair<ImageFillMethod, const char*>>& EnumNames<ImageFillMethod>::Get() {
    static const std::vector<std::pair<ImageFillMethod, const char*>> names = {
        {ImageFillMethod::Horizontal, "Horizontal"},
        {ImageFillMethod::Vertical, "Vertical"},
        {ImageFillMethod::Radial360, "Radial360"}};
    return names;
}

void UiImage::Draw(UiDrawContext& context) {
    const Rect rect = LaidOutRect();
    // Written as a negated comparison so that a NaN size is skipped along with zero and negative
    // ones.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    // A Sliced image without a sprite or without borders falls through to DrawWhole. Its type is
    // still Sliced there, so preserveAspect is ignored and the picture is stretched over the
    // rectangle.
    if (type == ImageType::Sliced && !sprite.Empty() && sprite.IsSliced()) {
        DrawSliced(context, rect);
    } else {
        DrawWhole(context, preserveAspect && type != ImageType::Sliced ? AspectFitted(rect) : rect);
    }
}

// Keeps the side that limits the picture and shrinks the other, then shares the freed space by the
// pivot. A square picture in a 200 x 100 rectangle becomes 100 wide, and with pivot.x 0.5 it moves
// right by 50. Without a sprite or a known natural size the rectangle comes back unchanged.
Rect UiImage::AspectFitted(Rect rect) const {
    if (sprite.Empty()) return rect;
    const std::optional<Vec2> natural = SpriteNativeSize::Of(sprite.path);
    if (!natural) return rect;
    const float aspect = natural->x / natural->y;
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * Owner().GetRectTransform()->pivot.x;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * Owner().GetRectTransform()->pivot.y;
    }
    return fitted;
}

void UiImage::DrawWhole(UiDrawContext& context, Rect rect) {
    const Affine2& map = context.ScreenFromLocal();
    // Without a sprite, the white texture tinted by the quad's colour gives the solid rectangle. A
    // sprite is requested at the size it covers on screen, after any aspect fit.
    const TextureInfo texture = sprite.Empty() ? context.White()
                                               : context.Picture(sprite.path, ShownPixels({rect.width, rect.height}, AxisScale(map)));
    Sprite quad;
    quad.size = {rect.width, rect.height};
    // The rectangle is already in the object's own space, so the quad starts at its corner and
    // must not apply a pivot again.
    quad.pivot = {0.0f, 0.0f};
    quad.position = {rect.x, rect.y};
    quad.colour = DrawColor(color, context);
    Mesh& mesh = context.MeshFor(texture.id);
    if (type == ImageType::Filled) {
        // The finite test comes before the clamp because std::clamp passes NaN through. NaN and
        // infinite amounts become 0, and 1.5 becomes 1.
        const ImageFill fill{ToRenderFill(fillMethod), ToRenderOrigin(fillMethod, fillOrigin),
                             std::clamp(std::isfinite(fillAmount) ? fillAmount : 0.0f, 0.0f, 1.0f), fillClockwise};
        SpriteMesh::AppendFilled(mesh, map, quad, fill);
    } else {
        SpriteMesh::AppendSimple(mesh, map, quad);
    }
}

void UiImage::DrawSliced(UiDrawContext& context, Rect rect) {
    const Affine2& map = context.ScreenFromLocal();
    // The natural size is multiplied by 1 / multiplier below, so zero, negative and non-finite
    // values are replaced by 1.
    const float multiplier = std::isfinite(pixelsPerUnitMultiplier) && pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    // Natural size in canvas units; a picture without one is sliced as if it fitted the rectangle.
    const Vec2 natural = SpriteNativeSize::Of(sprite.path).value_or(Vec2{rect.width, rect.height}) * (1.0f / multiplier);
    // The picture is requested at its natural size on screen, not at the rectangle's, so its
    // corners do not grow with the rectangle. A picture 64 units wide with multiplier 2 counts as
    // 32 units, which at scale 1.5 is 48 pixels.
    const TextureInfo texture = context.Picture(sprite.path, ShownPixels(natural, AxisScale(map)));
    // An empty texture has no texels to slice, and its width is a divisor in the fallback below.
    if (texture.size.width <= 0 || texture.size.height <= 0) return;
    NineSlice slice;
    // Whole texels, so that each border is a whole number of screen pixels (see below).
    slice.left = std::round(sprite.borderLeft * static_cast<float>(texture.size.width));
    // Borders are fractions of the texture: 0.25 of 50 texels is 12.5, rounded to 13.
    slice.right = std::round(sprite.borderRight * static_cast<float>(texture.size.width));
    slice.top = std::round(sprite.borderTop * static_cast<float>(texture.size.height));
    slice.bottom = std::round(sprite.borderBottom * static_cast<float>(texture.size.height));
    slice.textureSize = texture.size;
    // One texel per screen pixel keeps border widths whole pixels, so with the rectangle
    // snapped to pixels every seam of the grid lies on a pixel edge.
    const float pixelsPerUnit = AxisScale(map).x;
    // At 2 pixels per unit a texel is 0.5 units, so a border of 12 texels is 6 units wide and the
    // map turns it back into 12 pixels. A zero scale cannot be inverted, so the natural width sets
    // the ratio instead.
    slice.unitsPerPixel = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : natural.x / static_cast<float>(texture.size.width);
    rect = SnapToPixels(map, rect);
    Sprite quad;
    quad.size = {rect.width, rect.height};
    quad.pivot = {0.0f, 0.0f};
    quad.position = {rect.x, rect.y};
    quad.colour = DrawColor(color, context);
    Engine::Mesh& mesh = context.MeshFor(texture.id);
    // The mesh may already hold other vertices, so the rounding below starts at the first one
    // added here.
    const size_t first = mesh.vertices.size();
    SpriteMesh::AppendSliced(mesh, map, quad, slice);
    // The grid lines are meant to be whole pixels; float error would leave hairline gaps
    // between the pieces on renderers that round each piece on its own.
    if (std::fabs(map.b) < 1e-6f && std::fabs(map.c) < 1e-6f) {
        for (size_t i = first; i < mesh.vertices.size(); ++i) {
            mesh.vertices[i].position = {std::round(mesh.vertices[i].position.x), std::round(mesh.vertices[i].position.y)};
        }
    }
}

void UiImage::Register(ComponentRegistry& registry) {
    registry.Register<UiImage>([](auto& t) {
        DescribeGraphic(t);
        t.Field("sprite", &UiImage::sprite)
            .Field("type", &UiImage::type)
            .Field("preserveAspect", &UiImage::preserveAspect)
            .Field("fillMethod", &UiImage::fillMethod)
            .Field("fillOrigin", &UiImage::fillOrigin)
            .Field("fillAmount", &UiImage::fillAmount)
            .Field("fillClockwise", &UiImage::fillClockwise)
            .Field("pixelsPerUnitMultiplier", &UiImage::pixelsPerUnitMultiplier);
    });
}

}  // namespace Engine
