// The broad phase of the physics layer: a dynamic AABB tree over the bounds of every active
// shape, answering which shapes may touch a rectangle. Box2D's b2DynamicTree lives behind it.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class BroadPhase {
public:
    BroadPhase();
    ~BroadPhase();
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;

    // Adds `bounds` carrying `value`; returns the proxy id, valid until Remove.
    int32_t Insert(Rect bounds, uint32_t value);
    // Moves a proxy to `bounds`; `displacement` (world units) since its last bounds lets the tree
    // widen the stored box in the direction of travel.
    void Move(int32_t proxy, Rect bounds, Vec2 displacement);
    // Removes a proxy; its id may be handed out again.
    void Remove(int32_t proxy);
    // Appends to `values` the value of every proxy whose stored (slightly widened) box touches
    // `bounds`. Callers test the exact shapes; the order follows the tree.
    void Query(Rect bounds, std::vector<uint32_t>& values) const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

}  // namespace Engine
