/*
 * Steps a World frame by frame and checks which component callbacks run, in what order, and what
 * outlives destruction and scene loads. Probe components write "label.Callback" entries to a
 * shared Journal, which a test compares with the list it expects. Tests clear the Journal after
 * their setup, so that only the step under examination is left in it. Destroy and LoadScene take
 * effect at the end of a frame, so their results are checked after Frame has run.
 */
#include "ProbeComponent.h"

#include "platform/core/KeepFirstAcrossScenes.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using CoreTest::Journal;
using CoreTest::Probe;
using Engine::GameObject;
using Engine::Json;
using Engine::World;
using Strings = std::vector<std::string>;

// Each test has its own World, but the Journal and the clock are shared, so SetUp resets both.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene data names its components by text, so Probe is registered before a test loads a
        // scene.
        Probe::Register();
        Journal().clear();
        Engine::Time::Reset();
    }
    void Frame() {
        // A fixed step of a sixtieth of a second keeps results independent of real time. The clock
        // moves before the world steps.
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(false);
    }
    Probe& AddProbe(GameObject& object, const std::string& label) {
        return *object.AddComponent<Probe>(label);
    }
    World world;
};

// The child is nested in the first object and "other" follows, so the expected order shows that a
// parent's children come before its next sibling.
const Json TWO_LEVEL_SCENE = Json::parse(R"({
  "format": 1,
  "objects": [
    { "name": "parent", "components": [ { "component": "Probe", "label": "parent" } ],
      "children": [ { "name": "child", "components": [ { "component": "Probe", "label": "child" } ] } ] },
    { "name": "other", "components": [ { "component": "Probe", "label": "other" } ] }
  ]
})");

TEST_F(Lifecycle, SceneLoadWakesEveryObjectBeforeAnyStartThenUpdatesInCreationOrder) {
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, TWO_LEVEL_SCENE, "test.json"));
    // Awake and OnEnable run as a pair for each object during the load itself; no Start appears
    // until a frame is stepped.
    EXPECT_EQ(Journal(), (Strings{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable", "other.Awake",
                                  "other.OnEnable"}));
    Journal().clear();
    Frame();
    // Each phase finishes for all objects before the next begins: every Start, then every Update,
    // then every LateUpdate.
    EXPECT_EQ(Journal(), (Strings{"parent.Start", "child.Start", "other.Start", "parent.Update", "child.Update",
                                  "other.Update", "parent.LateUpdate", "child.LateUpdate", "other.LateUpdate"}));
}

TEST_F(Lifecycle, AddedDuringPlayWakesAtOnceAndStartsNextFrame) {
    GameObject& object = world.CreateObject("late");
    AddProbe(object, "late");
    // Outside a scene load, AddComponent runs Awake and OnEnable before it returns.
    EXPECT_EQ(Journal(), (Strings{"late.Awake", "late.OnEnable"}));
    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (Strings{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationDoesNotAwakeAgain) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    AddProbe(parent, "parent");
    AddProbe(child, "child");
    Frame();
    Journal().clear();

    parent.SetActive(false);
    // Only the parent was switched off, yet the child is disabled with it, because being active
    // depends on the ancestors too.
    EXPECT_EQ(Journal(), (Strings{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    Journal().clear();
    Frame();
    EXPECT_TRUE(Journal().empty()) << "inactive objects get no updates";

    parent.SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnlyWhenFirstActivated) {
    GameObject& object = world.CreateObject("sleeper");
    object.SetActive(false);
    AddProbe(object, "sleeper");
    // Adding a component to an inactive object runs no callback; Awake waits for the first
    // activation.
    EXPECT_TRUE(Journal().empty());
    object.SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"sleeper.Awake", "sleeper.OnEnable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndHandlesStopBeingAlive) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    AddProbe(parent, "parent");
    AddProbe(child, "child");
    // The references to parent and child dangle once the frame has destroyed the objects, so later
    // checks go through these handles.
    const Engine::ObjectHandle parentHandle = parent.Handle();
    const Engine::ObjectHandle childHandle = child.Handle();
    Frame();
    Journal().clear();

    world.Destroy(parent);
    EXPECT_TRUE(world.IsAlive(parentHandle)) << "still there until the frame ends";
    Engine::Time::BeginFrame(1.0f / 60.0f);
    world.Step(false);
    // The doomed objects still get their full frame. OnDisable then goes from parent to child, but
    // OnDestroy from child to parent.
    EXPECT_EQ(Journal(), (Strings{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate",
                                  "parent.OnDisable", "child.OnDisable", "child.OnDestroy", "parent.OnDestroy"}));
    EXPECT_FALSE(world.IsAlive(parentHandle));
    EXPECT_FALSE(world.IsAlive(childHandle));

    // A new object may reuse the slot; the old handle must still say "not alive".
    GameObject& reused = world.CreateObject("reused");
    // Either freed slot may be taken, so both are compared. An equal index does not mean the same
    // object, which is why only IsAlive can judge an old handle.
    const bool slotReused = reused.Handle().index == childHandle.index || reused.Handle().index == parentHandle.index;
    EXPECT_TRUE(slotReused);
    EXPECT_FALSE(world.IsAlive(childHandle));
    EXPECT_FALSE(world.IsAlive(parentHandle));
    EXPECT_TRUE(world.IsAlive(reused.Handle()));
}

TEST_F(Lifecycle, RefToADestroyedObjectReadsNull) {
    GameObject& target = world.CreateObject("target");
    Engine::Ref<GameObject> ref(&target);
    EXPECT_EQ(ref.Get(), &target);
    // Unlike Destroy, this does not wait for the frame to end, so the Ref reads null on the next
    // line.
    world.DestroyImmediate(target);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(Lifecycle, PersistentObjectsSurviveASceneLoad) {
    Engine::SceneManager scenes(world);
    // The first function says whether this builder knows the scene name; the second fills the
    // world and reports success.
    scenes.AddBuilder([](const std::string& name) { return name == "Next"; },
                      [](World& w, const std::string&) {
                          w.CreateObject("fresh");
                          return true;
                      });
    GameObject& keeper = world.CreateObject("keeper");
    AddProbe(keeper, "keeper");
    world.DontDestroyOnLoad(keeper);
    GameObject& goner = world.CreateObject("goner");
    AddProbe(goner, "goner");
    Frame();
    Journal().clear();

    // This only asks for the load. In the next frame "goner" is still updated and then removed,
    // while "keeper" sees neither OnDisable nor OnDestroy.
    Engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_EQ(Journal(), (Strings{"keeper.Update", "goner.Update", "keeper.LateUpdate", "goner.LateUpdate",
                                  "goner.OnDisable", "goner.OnDestroy"}));
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(world.Find("goner"), nullptr);
    EXPECT_NE(world.Find("fresh"), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Next");
}

// A long-lived kind as the game's controllers and players write it: the first to wake is kept
// across scene loads, later copies remove their own object.
class OneOfAKind : public Engine::Component {
    ENGINE_COMPONENT(OneOfAKind)
public:
    // Static, so it outlives any one World; OnDestroy has to clear it or it would point to a
    // deleted component.
    static inline OneOfAKind* kept = nullptr;
    bool isCopy = false;

    // The helper returns true for the instance that is kept, so the first gets isCopy false and a
    // later one true.
    void Awake() override { isCopy = !Engine::KeepFirstAcrossScenes(*this, kept); }
    void OnDestroy() override {
        // A copy being destroyed must not clear the pointer to the kept instance, hence the
        // comparison.
        if (kept == this) kept = nullptr;
    }
};

TEST_F(Lifecycle, TheFirstOfAKindIsKeptAcrossScenesAndLaterCopiesRemoveThemselves) {
    Engine::SceneManager scenes(world);
    scenes.AddBuilder([](const std::string& name) { return name == "Next"; },
                      [](World& w, const std::string&) {
                          w.CreateObject("copy").AddComponent<OneOfAKind>();
                          return true;
                      });
    // The test never calls DontDestroyOnLoad for this object; it survives through what its
    // component does in Awake.
    GameObject& first = world.CreateObject("first");
    OneOfAKind* original = first.AddComponent<OneOfAKind>();
    EXPECT_FALSE(original->isCopy);
    EXPECT_EQ(OneOfAKind::kept, original);

    Engine::SceneManager::LoadScene("Next");
    // The first frame changes the scene and wakes the copy; the second gives the copy's own
    // removal a frame's end to happen in.
    Frame();
    Frame();
    EXPECT_EQ(world.Find("first"), &first) << "the kept one survives the scene load";
    EXPECT_EQ(world.Find("copy"), nullptr) << "the copy the new scene brought destroyed its own object";
    EXPECT_EQ(OneOfAKind::kept, original);

    world.DestroyImmediate(first);
    EXPECT_EQ(OneOfAKind::kept, nullptr);
    GameObject& next = world.CreateObject("next");
    OneOfAKind* successor = next.AddComponent<OneOfAKind>();
    EXPECT_FALSE(successor->isCopy) << "once the kept one is gone, the next of its kind is kept";
    EXPECT_EQ(OneOfAKind::kept, successor);
    // Leaves the static pointer null again for later tests.
    world.DestroyImmediate(next);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    GameObject& object = world.CreateObject("object");
    Probe& probe = AddProbe(object, "probe");
    Frame();
    Journal().clear();
    // Destroying a component is put off to the frame's end as well, so the probe gets one last
    // Update and LateUpdate. Its object stays.
    world.Destroy(probe);
    Frame();
    EXPECT_EQ(Journal(), (Strings{"probe.Update", "probe.LateUpdate", "probe.OnDisable", "probe.OnDestroy"}));
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    Journal().clear();
    Frame();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Lifecycle, FindsByNameTagAndTypeInHierarchyOrderSkippingInactive) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b", &a);
    GameObject& c = world.CreateObject("c");
    GameObject& hidden = world.CreateObject("hidden");
    // All four carry the tag, so only being inactive can keep "hidden" out of the result.
    for (GameObject* o : {&a, &b, &c, &hidden}) o->SetTag("Tile");
    hidden.SetActive(false);
    EXPECT_EQ(world.FindGameObjectsWithTag("Tile"), (std::vector<GameObject*>{&a, &b, &c}));
    EXPECT_EQ(world.Find("hidden"), nullptr);
    EXPECT_EQ(world.Find("b"), &b);
    AddProbe(c, "c");
    EXPECT_EQ(world.FindObjectOfType<Probe>()->label, "c");
}

TEST_F(Lifecycle, SiblingOrderAndReparentingKeepWorldPosition) {
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& first = world.CreateObject("first", &parent);
    GameObject& second = world.CreateObject("second", &parent);
    second.SetAsFirstSibling();
    EXPECT_EQ(parent.Children(), (std::vector<GameObject*>{&second, &first}));
    EXPECT_EQ(first.SiblingIndex(), 1);

    GameObject& loose = world.CreateObject("loose");
    loose.GetTransform().SetLocalPosition({3, 4, 0});
    // With true the world position stays and the local one is recomputed: 3 - 10 = -7. With false,
    // below, the local position stays, so without a parent -7 becomes the world position.
    loose.SetParent(&parent, true);
    EXPECT_EQ(loose.GetTransform().Position(), (Engine::Vec3{3, 4, 0}));
    EXPECT_EQ(loose.GetTransform().LocalPosition(), (Engine::Vec3{-7, 4, 0}));
    loose.SetParent(nullptr, false);
    EXPECT_EQ(loose.GetTransform().Position(), (Engine::Vec3{-7, 4, 0}));
}

// Systems change while systems run (a closing video overlay removes its step, a new screen adds
// one): one added waits for the next frame; one removed does not run again, not even later in the
// same phase; a system that adds many (the list grows and moves) runs on safely.
TEST_F(Lifecycle, SystemsAddedOrRemovedWhileSystemsRunTakeEffectInOrder) {
    // The ids are declared ahead of the handlers that capture them by reference, and are set by
    // the time a frame runs.
    Strings ran;
    uint64_t second = 0;
    uint64_t first = 0;
    first = world.AddSystem(Engine::FramePhase::Physics, [&] {
        ran.push_back("first");
        world.RemoveSystem(first);
        // "second" comes later in the same phase and is removed before its turn, so it never runs
        // at all.
        world.RemoveSystem(second);
        for (int i = 0; i < 64; ++i) world.AddSystem(Engine::FramePhase::Draw, [] {});
        world.AddSystem(Engine::FramePhase::Physics, [&] { ran.push_back("added"); });
        // This entry shows that the running function and its captures are still intact after all
        // the additions.
        ran.push_back("first after adding");
    });
    second = world.AddSystem(Engine::FramePhase::Physics, [&] { ran.push_back("second"); });
    world.AddSystem(Engine::FramePhase::Animation, [&] { ran.push_back("animation"); });
    Frame();
    EXPECT_EQ(ran, (Strings{"first", "first after adding", "animation"}));
    ran.clear();
    Frame();
    // "added" was put into the Physics phase while that phase was running, yet it first runs here,
    // in the next frame.
    EXPECT_EQ(ran, (Strings{"added", "animation"}));
}

}  // namespace
