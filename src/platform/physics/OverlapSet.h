// The pairs of shapes that overlapped at the last recompute, kept sorted by creation order.
// Refreshing the pairs of the shapes that changed yields the pairs that began and ended, so a
// step costs in proportion to what moved, not to the size of the board.
#pragma once

#include "platform/physics/PhysicsIds.h"

#include <vector>

namespace Engine {

// Two overlapping shapes; `first` was created before `second`.
struct ShapePair {
    ShapeId first;
    ShapeId second;

    // The pair of `a` and `b` in creation order.
    static ShapePair Of(ShapeId a, ShapeId b) { return a < b ? ShapePair{a, b} : ShapePair{b, a}; }
    bool Involves(ShapeId shape) const { return first == shape || second == shape; }
    friend bool operator==(ShapePair, ShapePair) = default;
    friend auto operator<=>(ShapePair, ShapePair) = default;
};

class OverlapSet {
public:
    // Replaces every recorded pair that involves a refreshed shape (`isRefreshed(ShapeId)` is
    // true) by `found` (sorted, unique, each pair involving a refreshed shape). Appends to `ended`
    // the pairs that no longer overlap and to `begun` the new ones, both sorted.
    template <typename IsRefreshed>
    void Refresh(IsRefreshed isRefreshed, const std::vector<ShapePair>& found, std::vector<ShapePair>& ended,
                 std::vector<ShapePair>& begun) {
        _touched.clear();
        _kept.clear();
        for (const ShapePair& pair : _pairs) {
            const bool touched = isRefreshed(pair.first) || isRefreshed(pair.second);
            (touched ? _touched : _kept).push_back(pair);
        }
        ApplyRefresh(found, ended, begun);
    }

    // Removes every pair that involves `shape` and appends them to `removed` (for a destroyed shape).
    void RemoveShape(ShapeId shape, std::vector<ShapePair>& removed);

    // True when the pair is recorded as overlapping.
    bool Contains(ShapePair pair) const;

private:
    // Diffs `found` against the pairs split off into _touched, then stores _kept plus `found`.
    void ApplyRefresh(const std::vector<ShapePair>& found, std::vector<ShapePair>& ended, std::vector<ShapePair>& begun);

    std::vector<ShapePair> _pairs;
    // Scratch lists kept between refreshes so that a step allocates nothing once warm.
    std::vector<ShapePair> _touched;
    std::vector<ShapePair> _kept;
};

}  // namespace Engine
