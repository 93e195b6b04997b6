// Quads, 9-slice grids and fills for sprites. Geometry is built in the sprite's own y-up space
// (origin at the pivot), texture coordinates are taken from where a point lies in the sprite's
// rectangle, and every point goes to the screen through one composed affine map.
#include "platform/render/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float TWO_PI = 2.0f * PI;

// A sprite resolved for building: the map from its own space to the screen and its rectangle there.
struct Placement {
    Affine2 screenFromLocal;
    Rect local;
    UvRect uv;
    Color colour;
};

Placement Place(const Affine2& screenFromSpace, const Sprite& sprite) {
    const Rect local{-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y, sprite.size.x, sprite.size.y};
    return {screenFromSpace * Affine2::TranslateRotateScale(sprite.position, sprite.rotationDegrees, sprite.scale),
            local, sprite.uv, sprite.colour};
}

float Fraction(float value, float start, float length) { return length != 0.0f ? (value - start) / length : 0.0f; }

// Texture coordinate of a point of the sprite's rectangle: the picture is stretched over it, with
// v growing downwards while the sprite's y grows upwards.
Vec2 UvAt(const Placement& placement, Vec2 local) {
    const float fx = Fraction(local.x, placement.local.x, placement.local.width);
    const float fy = Fraction(local.y, placement.local.y, placement.local.height);
    const UvRect& uv = placement.uv;
    return {uv.u0 + fx * (uv.u1 - uv.u0), uv.v1 - fy * (uv.v1 - uv.v0)};
}

int AppendVertex(Mesh& mesh, const Placement& placement, Vec2 local, Vec2 uv) {
    mesh.vertices.push_back({placement.screenFromLocal.Apply(local), placement.colour, uv});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

int AppendVertex(Mesh& mesh, const Placement& placement, Vec2 local) {
    return AppendVertex(mesh, placement, local, UvAt(placement, local));
}

void AppendQuadIndices(Mesh& mesh, int topLeft, int topRight, int bottomRight, int bottomLeft) {
    mesh.indices.insert(mesh.indices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

// A quad covering `area` (inside the sprite's rectangle), showing the matching part of the picture.
void AppendQuad(Mesh& mesh, const Placement& placement, Rect area) {
    const float left = area.x;
    const float right = area.x + area.width;
    const float bottom = area.y;
    const float top = area.y + area.height;
    const int topLeft = AppendVertex(mesh, placement, {left, top});
    const int topRight = AppendVertex(mesh, placement, {right, top});
    const int bottomRight = AppendVertex(mesh, placement, {right, bottom});
    const int bottomLeft = AppendVertex(mesh, placement, {left, bottom});
    AppendQuadIndices(mesh, topLeft, topRight, bottomRight, bottomLeft);
}

// Two borders shrunk evenly when together they are longer than `length`.
std::pair<float, float> FitBorders(float first, float second, float length) {
    first = std::max(first, 0.0f);
    second = std::max(second, 0.0f);
    const float sum = first + second;
    const float available = std::max(length, 0.0f);
    if (sum <= available) return {first, second};
    const float shrink = available / sum;
    return {first * shrink, second * shrink};
}

// The four grid lines of one axis: start, start + first border, end - second border, end.
std::array<float, 4> GridLines(float start, float end, std::pair<float, float> borders) {
    return {start, start + borders.first, end - borders.second, end};
}

float ClampedAmount(float amount) { return std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

// Radial fills measure angles in radians clockwise from straight up.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Top: return 0.0f;
        case FillOrigin::Right: return 0.5f * PI;
        case FillOrigin::Bottom: return PI;
        case FillOrigin::Left: return 1.5f * PI;
    }
    return 0.0f;
}

// Where the ray from the rectangle's centre at `angle` leaves the rectangle.
Vec2 PointOnEdge(Rect rect, float angle) {
    const Vec2 centre = rect.Center();
    const Vec2 ray = Rotate({0.0f, 1.0f}, -angle);  // straight up, turned clockwise
    const float infinity = std::numeric_limits<float>::infinity();
    const float toSide = std::fabs(ray.x) > 1e-6f ? std::fabs(rect.width) * 0.5f / std::fabs(ray.x) : infinity;
    const float toCap = std::fabs(ray.y) > 1e-6f ? std::fabs(rect.height) * 0.5f / std::fabs(ray.y) : infinity;
    return centre + ray * std::min(toSide, toCap);
}

void AppendRadialFan(Mesh& mesh, const Placement& placement, const ImageFill& fill, float amount) {
    const Rect& rect = placement.local;
    const float start = StartAngle(fill.origin);
    const float direction = fill.clockwise ? 1.0f : -1.0f;
    const float sweep = amount * TWO_PI;
    // The fan's outer points are the start, every corner the sweep passes, and the end; each is
    // found by how far it lies from the start in the sweep's direction.
    const float cornerAngle = std::atan2(std::fabs(rect.width), std::fabs(rect.height));
    std::array<float, 4> cornersSwept = {cornerAngle, PI - cornerAngle, PI + cornerAngle, TWO_PI - cornerAngle};
    for (float& corner : cornersSwept) {
        corner = std::fmod((corner - start) * direction, TWO_PI);
        if (corner < 0.0f) corner += TWO_PI;
    }
    std::sort(cornersSwept.begin(), cornersSwept.end());

    const int centre = AppendVertex(mesh, placement, rect.Center());
    int previous = AppendVertex(mesh, placement, PointOnEdge(rect, start));
    const auto fanTo = [&](float swept) {
        const int next = AppendVertex(mesh, placement, PointOnEdge(rect, start + direction * swept));
        mesh.indices.insert(mesh.indices.end(), {centre, previous, next});
        previous = next;
    };
    for (const float swept : cornersSwept) {
        if (swept > 0.0f && swept < sweep) fanTo(swept);
    }
    fanTo(sweep);
}

}  // namespace

void SpriteMesh::AppendSimple(Mesh& mesh, const Affine2& screenFromSpace, const Sprite& sprite) {
    const Placement placement = Place(screenFromSpace, sprite);
    AppendQuad(mesh, placement, placement.local);
}

void SpriteMesh::AppendSliced(Mesh& mesh, const Affine2& screenFromSpace, const Sprite& sprite,
                              const NineSlice& slice) {
    const Placement placement = Place(screenFromSpace, sprite);
    const Rect& r = placement.local;
    const UvRect& uv = sprite.uv;
    const float texelsWide = static_cast<float>(std::max(slice.textureSize.width, 1));
    const float texelsHigh = static_cast<float>(std::max(slice.textureSize.height, 1));
    const float unit = slice.unitsPerPixel;

    const auto drawnX = FitBorders(slice.left * unit, slice.right * unit, r.width);
    const auto drawnY = FitBorders(slice.bottom * unit, slice.top * unit, r.height);
    const auto texelsX = FitBorders(slice.left, slice.right, (uv.u1 - uv.u0) * texelsWide);
    const auto texelsY = FitBorders(slice.bottom, slice.top, (uv.v1 - uv.v0) * texelsHigh);

    const std::array<float, 4> xs = GridLines(r.x, r.x + r.width, drawnX);
    const std::array<float, 4> ys = GridLines(r.y, r.y + r.height, drawnY);   // bottom to top
    const std::array<float, 4> us = GridLines(uv.u0, uv.u1, {texelsX.first / texelsWide, texelsX.second / texelsWide});
    // v runs downwards, so the bottom grid line takes v1 and the top one v0.
    const std::array<float, 4> vs =
        GridLines(uv.v1, uv.v0, {-texelsY.first / texelsHigh, -texelsY.second / texelsHigh});

    const int first = static_cast<int>(mesh.vertices.size());
    for (size_t row = 0; row < 4; ++row) {
        for (size_t column = 0; column < 4; ++column) {
            AppendVertex(mesh, placement, {xs[column], ys[row]}, {us[column], vs[row]});
        }
    }
    const auto at = [first](int row, int column) { return first + row * 4 + column; };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AppendQuadIndices(mesh, at(row + 1, column), at(row + 1, column + 1), at(row, column + 1), at(row, column));
        }
    }
}

void SpriteMesh::AppendFilled(Mesh& mesh, const Affine2& screenFromSpace, const Sprite& sprite,
                              const ImageFill& fill) {
    const float amount = ClampedAmount(fill.amount);
    if (amount <= 0.0f) return;
    const Placement placement = Place(screenFromSpace, sprite);
    Rect shown = placement.local;
    switch (fill.method) {
        case FillMethod::Horizontal:
            shown.width *= amount;
            if (fill.origin == FillOrigin::Right) shown.x += placement.local.width - shown.width;
            AppendQuad(mesh, placement, shown);
            return;
        case FillMethod::Vertical:
            shown.height *= amount;
            if (fill.origin == FillOrigin::Top) shown.y += placement.local.height - shown.height;
            AppendQuad(mesh, placement, shown);
            return;
        case FillMethod::Radial360:
            AppendRadialFan(mesh, placement, fill, amount);
            return;
    }
}

}  // namespace Engine
