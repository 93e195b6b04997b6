// The world re-tests only shapes that changed since the last recompute. This drives a seeded
// crowd of shapes through moves, turns, scale and flag changes, creation and destruction, and
// checks after every step that the recorded overlaps equal a full recount, and that replaying
// the events yields the same set (no begin twice, no end without a begin).
#include "PhysicsPrinters.h"
#include "platform/base/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Engine::BodyDef;
using Engine::BodyId;
using Engine::BodyType;
using Engine::PhysicsWorld;
using Engine::ShapeDef;
using Engine::ShapeId;
using Engine::TriggerEvent;
using Engine::TriggerPhase;
using Engine::Vec2;

using PairSet = std::set<std::pair<ShapeId, ShapeId>>;

// What the test knows of each living shape, to recount overlaps without the world's help.
struct Tracked {
    ShapeId id;
    BodyId body;
    ShapeDef def;
};

class Crowd {
public:
    explicit Crowd(uint64_t seed) : _random(seed) {
        for (int i = 0; i < 12; ++i) AddBody();
    }

    // One random change of the kind owners make between steps.
    void Change() {
        if (_shapes.size() > MAX_SHAPES) return DestroyShape();
        const int what = _random.Range(0, 10);
        if (what < 5) return MoveBody();
        if (what == 5) return AddShape(_bodies[_random.Range(0, static_cast<int>(_bodies.size()))]);
        if (what == 6 && !_shapes.empty()) return DestroyShape();
        if (what == 7 && !_shapes.empty()) return ToggleShape();
        if (what == 8 && !_shapes.empty()) return Rescale();
        AddBody();
    }

    // Every pair of living, enabled shapes on different bodies with a trigger that overlaps now.
    PairSet Recount() const {
        PairSet pairs;
        for (const Tracked& a : _shapes) {
            for (const Tracked& b : _shapes) {
                if (!(a.id < b.id) || a.body == b.body || !(a.def.isTrigger || b.def.isTrigger)) continue;
                if (!a.def.enabled || !b.def.enabled) continue;
                if (Engine::Overlaps(WorldGeometry(a), WorldGeometry(b))) pairs.emplace(a.id, b.id);
            }
        }
        return pairs;
    }

    PairSet Recorded() const {
        PairSet pairs;
        for (const Tracked& a : _shapes) {
            for (const Tracked& b : _shapes) {
                if (a.id < b.id && world.AreOverlapping(a.id, b.id)) pairs.emplace(a.id, b.id);
            }
        }
        return pairs;
    }

    PhysicsWorld world;

private:
    static constexpr size_t MAX_SHAPES = 40;


    Engine::ShapeGeometry WorldGeometry(const Tracked& shape) const {
        return Engine::ToWorld(Engine::LocalGeometry(shape.def), world.Position(shape.body),
                               world.AngleDegrees(shape.body) * Engine::DEG_TO_RAD);
    }

    Vec2 RandomPoint(float extent) { return {_random.Range(-extent, extent), _random.Range(-extent, extent)}; }

    void AddBody() {
        BodyDef def;
        def.type = _random.Range(0, 2) == 0 ? BodyType::Static : BodyType::Kinematic;
        def.position = RandomPoint(4.0f);
        def.angleDegrees = _random.Range(0.0f, 360.0f);
        _bodies.push_back(world.CreateBody(def));
        AddShape(_bodies.back());
    }

    void AddShape(BodyId body) {
        ShapeDef def = _random.Range(0, 2) == 0 ? ShapeDef::Box({_random.Range(0.1f, 1.5f), _random.Range(0.1f, 1.5f)},
                                                                 RandomPoint(0.5f), _random.Range(0.0f, 90.0f))
                                                : ShapeDef::Circle(_random.Range(0.05f, 0.8f), RandomPoint(0.5f));
        def.isTrigger = _random.Range(0, 3) != 0;
        _shapes.push_back({world.CreateShape(body, def), body, def});
    }

    // Small moves, as tiles slide; now and then a jump across the field.
    void MoveBody() {
        const BodyId body = _bodies[_random.Range(0, static_cast<int>(_bodies.size()))];
        const float reach = _random.Range(0, 5) == 0 ? 4.0f : 0.0f;
        const Vec2 position = reach > 0.0f ? RandomPoint(reach) : world.Position(body) + RandomPoint(0.3f);
        world.SetTransform(body, position, world.AngleDegrees(body) + _random.Range(-20.0f, 20.0f), 0.0f);
    }

    Tracked& AnyShape() { return _shapes[_random.Range(0, static_cast<int>(_shapes.size()))]; }

    void DestroyShape() {
        const size_t index = _random.Range(0, static_cast<int>(_shapes.size()));
        world.DestroyShape(_shapes[index].id);
        _shapes.erase(_shapes.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void ToggleShape() {
        Tracked& shape = AnyShape();
        if (_random.Range(0, 2) == 0) {
            shape.def.isTrigger = !shape.def.isTrigger;
            world.SetTrigger(shape.id, shape.def.isTrigger);
        } else {
            shape.def.enabled = !shape.def.enabled;
            world.SetEnabled(shape.id, shape.def.enabled);
        }
    }

    void Rescale() {
        Tracked& shape = AnyShape();
        shape.def.scale = {_random.Range(0.0f, 2.0f), _random.Range(0.0f, 2.0f)};
        world.SetScale(shape.id, shape.def.scale);
    }

    Engine::Random _random;
    std::vector<BodyId> _bodies;
    std::vector<Tracked> _shapes;
};

// Applies events to `replayed`; a begin of a recorded pair or an end of an unknown one fails.
void Replay(const std::vector<TriggerEvent>& events, PairSet& replayed, int step) {
    for (const TriggerEvent& event : events) {
        const std::pair key{event.shapeA, event.shapeB};
        if (event.phase == TriggerPhase::Begin) {
            EXPECT_TRUE(replayed.insert(key).second) << "begin twice at step " << step;
        } else {
            EXPECT_EQ(replayed.erase(key), 1u) << "end without begin at step " << step;
        }
    }
}

// Drops replayed pairs whose shapes were destroyed after their end was reported.
PairSet AlivePairs(const PairSet& pairs, const PhysicsWorld& world) {
    PairSet alive;
    for (const auto& pair : pairs) {
        if (world.IsAlive(pair.first) && world.IsAlive(pair.second)) alive.insert(pair);
    }
    return alive;
}

TEST(IncrementalPairing, AgreesWithAFullRecountAfterEveryStep) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        Crowd crowd(seed);
        PairSet replayed;
        for (int step = 0; step < 200; ++step) {
            for (int change = 0; change < 3; ++change) crowd.Change();
            Replay(crowd.world.Step(1.0f / 60.0f, {}), replayed, step);
            const PairSet recount = crowd.Recount();
            ASSERT_EQ(crowd.Recorded(), recount) << "step " << step;
            ASSERT_EQ(AlivePairs(replayed, crowd.world), recount) << "step " << step;
        }
    }
}

}  // namespace
