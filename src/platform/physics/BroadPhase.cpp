// The dynamic tree behind BroadPhase: Box2D's b2DynamicTree with the shape slot stored in each
// proxy's user data.
#include "platform/physics/BroadPhase.h"

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>

namespace Engine {
namespace {

// Turns each rectangle and slot number into what the Box2D tree takes: bounds become a lower and
// an upper corner, and the number travels in the proxy's user data until a query unpacks it.
b2AABB ToAabb(Rect bounds) {
    b2AABB aabb;
    aabb.lowerBound.Set(bounds.x, bounds.y);
    aabb.upperBound.Set(bounds.x + bounds.width, bounds.y + bounds.height);
    return aabb;
}

// The pointer only carries the integer and is never dereferenced; FromUserData undoes the casts.
void* ToUserData(uint32_t value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }

uint32_t FromUserData(void* userData) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(userData)); }

// Collects the value of every proxy the tree reports.
struct Collector {
    const b2DynamicTree* tree;
    std::vector<uint32_t>* values;

    bool QueryCallback(int32 proxyId) {
        values->push_back(FromUserData(tree->GetUserData(proxyId)));
        // Returning true makes the tree go on; false would end the query at this hit.
        return true;
    }
};

}  // namespace

struct BroadPhase::Tree {
    b2DynamicTree tree;
};

BroadPhase::BroadPhase() : _tree(std::make_unique<Tree>()) {}

BroadPhase::~BroadPhase() = default;

int32_t BroadPhase::Insert(Rect bounds, uint32_t value) { return _tree->tree.CreateProxy(ToAabb(bounds), ToUserData(value)); }

void BroadPhase::Move(int32_t proxy, Rect bounds, Vec2 displacement) {
    _tree->tree.MoveProxy(proxy, ToAabb(bounds), b2Vec2(displacement.x, displacement.y));
}

void BroadPhase::Remove(int32_t proxy) { _tree->tree.DestroyProxy(proxy); }

void BroadPhase::Query(Rect bounds, std::vector<uint32_t>& values) const {
    // The collector appends, so values already in the vector stay.
    Collector collector{&_tree->tree, &values};
    _tree->tree.Query(&collector, ToAabb(bounds));
}

}  // namespace Engine
