// Splits large turned triangles into smaller ones before they reach SDL. SDL's software
// renderer (the headless one) drew a large turned picture whose corners reached past the
// screen's sides (the daily wheel at 800 units, mid-spin) as stripes, while upright quads and
// small turned ones came out right; cut into pieces with short edges it draws right. Positions, colours and texture
// coordinates are interpolated linearly, which is exact for the affine mapping triangles use.
#pragma once

#include "platform/render/Vertex.h"

#include <vector>

namespace Engine {

// Longest edge, in pixels, a turned triangle may keep.
inline constexpr float MAX_TURNED_EDGE_PIXELS = 256.0f;

// True when some triangle of `indices` needs splitting (a quick check for the common case).
bool NeedsSplit(const Vertex* vertices, const int* indices, int indexCount);
// Appends to `outVertices` / `outIndices` the triangles of `indices`, each large turned one
// replaced by four halves-of-edges triangles until every edge is short enough; the others as
// they are. Indices in the output refer to `outVertices`, which starts as a copy of `vertices`.
void SplitTurnedTriangles(const Vertex* vertices, int count, const int* indices, int indexCount,
                          std::vector<Vertex>& outVertices, std::vector<int>& outIndices);

}  // namespace Engine
