// Midpoint subdivision of large turned triangles.
#include "platform/render/TriangleSplit.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// An edge this close to horizontal or vertical (pixels across its length) counts as straight.
constexpr float STRAIGHT_EDGE_TOLERANCE = 0.5f;
// Deep enough for a triangle of 64 k pixels; guards against NaN or huge coordinates.
constexpr int MAX_DEPTH = 8;

// Either difference within the tolerance is enough: (0, 0) to (300, 0.4) is straight, (0, 0) to
// (300, 5) is not.
bool IsStraight(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) <= STRAIGHT_EDGE_TOLERANCE || std::fabs(a.y - b.y) <= STRAIGHT_EDGE_TOLERANCE;
}

float Length(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool IsLargeTurned(const Vertex& a, const Vertex& b, const Vertex& c) {
    // One straight edge exempts the whole triangle. Half of an upright quad has two, so it stays
    // whole at any size despite its slanted diagonal.
    if (IsStraight(a.position, b.position) || IsStraight(b.position, c.position) || IsStraight(c.position, a.position)) {
        return false;
    }
    const float longest = std::max({Length(a.position, b.position), Length(b.position, c.position),
                                    Length(c.position, a.position)});
    return longest > MAX_TURNED_EDGE_PIXELS;
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    auto mid = [](float x, float y) { return (x + y) * 0.5f; };
    return Vertex{{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)},
                  {mid(a.colour.r, b.colour.r), mid(a.colour.g, b.colour.g), mid(a.colour.b, b.colour.b),
                   mid(a.colour.a, b.colour.a)},
                  {mid(a.uv.x, b.uv.x), mid(a.uv.y, b.uv.y)}};
}

float LongestEdge(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::max({Length(a.position, b.position), Length(b.position, c.position), Length(c.position, a.position)});
}

// Works on indices, not references, since `vertices` may reallocate as it grows. Halving the edges
// quarters the triangle: a longest edge of 600 becomes 300, then 150, which gives 16 triangles and
// 15 new vertices.
void Split(int a, int b, int c, int depth, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    // Only length is tested here, not straightness. The negated comparison also stops on a NaN
    // length, which `<=` would let through.
    if (depth >= MAX_DEPTH || !(LongestEdge(vertices[a], vertices[b], vertices[c]) > MAX_TURNED_EDGE_PIXELS)) {
        indices.insert(indices.end(), {a, b, c});
        return;
    }
    // Taken before the pushes, so it is the index the first midpoint will get.
    const int ab = static_cast<int>(vertices.size());
    vertices.push_back(Midpoint(vertices[a], vertices[b]));
    vertices.push_back(Midpoint(vertices[b], vertices[c]));
    vertices.push_back(Midpoint(vertices[c], vertices[a]));
    const int bc = ab + 1;
    const int ca = ab + 2;
    // Three corner pieces, then the middle one, each listed in the parent's winding order.
    Split(a, ab, ca, depth + 1, vertices, indices);
    Split(ab, b, bc, depth + 1, vertices, indices);
    Split(ca, bc, c, depth + 1, vertices, indices);
    Split(ab, bc, ca, depth + 1, vertices, indices);
}

}  // namespace

// Applies the same test as SplitTurnedTriangles, so false means splitting would leave every
// triangle as it is.
bool NeedsSplit(const Vertex* vertices, const int* indices, int indexCount) {
    for (int i = 0; i + 2 < indexCount; i += 3) {
        if (IsLargeTurned(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]])) return true;
    }
    return false;
}

void SplitTurnedTriangles(const Vertex* vertices, int count, const int* indices, int indexCount,
                          std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
    // Copying the input first keeps its indices valid in the output, with midpoints added behind.
    // The input must not point into `outVertices`, which is overwritten here.
    outVertices.assign(vertices, vertices + count);
    outIndices.clear();
    // One or two indices left over at the end form no triangle and are dropped.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (IsLargeTurned(outVertices[a], outVertices[b], outVertices[c])) {
            Split(a, b, c, 0, outVertices, outIndices);
        } else {
            outIndices.insert(outIndices.end(), {a, b, c});
        }
    }
}

}  // namespace Engine
