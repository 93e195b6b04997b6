// Trigger notifications while the hooks that receive them change the objects involved: a hook
// that destroys its object at once ends that object's notification (the components after it are
// not called, nothing freed is touched), and a component a hook adds hears only later changes.
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsScene.h"
#include "platform/physics2d/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Collider2D;
using Engine::GameObject;
using Strings = std::vector<std::string>;

Strings& Heard() {
    static Strings heard;
    return heard;
}

// Writes down each notification as "<label> enter|exit".
class Listener : public Engine::Component {
    ENGINE_COMPONENT(Listener)
public:
    explicit Listener(std::string name) : label(std::move(name)) {}
    std::string label;
    void OnTriggerEnter2D(Collider2D&) override { Heard().push_back(label + " enter"); }
    void OnTriggerExit2D(Collider2D&) override { Heard().push_back(label + " exit"); }
};

// Destroys its own object at once when a trigger begins.
class DestroysItsObject : public Engine::Component {
    ENGINE_COMPONENT(DestroysItsObject)
public:
    void OnTriggerEnter2D(Collider2D&) override { GetWorld().DestroyImmediate(Owner()); }
};

// Adds a listener to its object when a trigger begins.
class AddsAListener : public Engine::Component {
    ENGINE_COMPONENT(AddsAListener)
public:
    void OnTriggerEnter2D(Collider2D&) override { Owner().AddComponent<Listener>("added"); }
};

class TriggerNotification : public ::testing::Test {
protected:
    void SetUp() override {
        Heard().clear();
        Engine::Time::Reset();
    }
    void Frame() {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(false);
    }
    // A kinematic trigger box far from the target; MoveOntoTarget brings it over.
    GameObject& Mover() {
        GameObject& mover = world.CreateObject("mover");
        mover.GetTransform().SetPosition({10, 0, 0});
        mover.AddComponent<Engine::Rigidbody2D>()->bodyType = Engine::RigidbodyType2D::Kinematic;
        mover.AddComponent<Engine::BoxCollider2D>()->isTrigger = true;
        return mover;
    }
    void MoveOntoTarget(GameObject& mover) {
        mover.GetTransform().SetPosition({0, 0, 0});
        Frame();
    }

    Engine::World world;
    Engine::PhysicsScene physics{world};
    GameObject& target = [this]() -> GameObject& {
        GameObject& object = world.CreateObject("target");
        object.AddComponent<Engine::BoxCollider2D>()->isTrigger = true;
        object.AddComponent<Listener>("target");
        return object;
    }();
};

TEST_F(TriggerNotification, AHookThatDestroysItsObjectEndsThatObjectsNotification) {
    GameObject& mover = Mover();
    mover.AddComponent<DestroysItsObject>();
    mover.AddComponent<Listener>("mover after the destroyer");
    const Engine::ObjectHandle moverHandle = mover.Handle();
    Frame();
    MoveOntoTarget(mover);
    EXPECT_FALSE(world.IsAlive(moverHandle));
    Frame();  // a collider destroyed sends no end: there is no collider left to name
    EXPECT_EQ(Heard(), (Strings{"target enter"})) << "the mover's listener is never called";
}

TEST_F(TriggerNotification, AComponentAddedByAHookHearsOnlyLaterChanges) {
    GameObject& mover = Mover();
    mover.AddComponent<AddsAListener>();
    Frame();
    MoveOntoTarget(mover);
    EXPECT_EQ(Heard(), (Strings{"target enter"}));
    mover.GetTransform().SetPosition({10, 0, 0});
    Frame();
    EXPECT_EQ(Heard(), (Strings{"target enter", "target exit", "added exit"}));
}

}  // namespace
