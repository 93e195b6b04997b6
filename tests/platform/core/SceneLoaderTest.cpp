/*
 * Loads scene and prefab JSON into a world and checks both what gets built and what remains after
 * a refusal. The fixture fills a temporary folder and makes it the content root; some tests hand
 * parsed JSON straight to SceneLoader, others write scene files and go through SceneManager, which
 * also brings back the previous scene on failure. Helpers generate large texts as strings, used on
 * both sides of the limits for objects, nesting and components.
 */
#include "ProbeComponent.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using CoreTest::Probe;
using Engine::Json;
using Engine::World;

// A scratch content folder with a picture and a prefab, removed after each test.
class SceneFiles : public ::testing::Test {
protected:
    // Probe has to be registered before a load, since the files refer to the component type by its
    // name as a string.
    void SetUp() override {
        Probe::Register();
        std::filesystem::create_directories(root / "art");
        std::filesystem::create_directories(root / "resources");
        std::filesystem::create_directories(root / "scenes");
        // The picture has to exist on disk, because a sprite field that names a missing file fails
        // the load.
        Write("art/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'/>");
        // The target path starts at the prefab's own root name, Ball, and still has to resolve
        // when an instance is given another name.
        Write("resources/Ball.json", R"({"format": 1, "object": {"name": "Ball", "components": [
              {"component": "Probe", "label": "ball", "target": "Ball/Shine"}],
              "children": [{"name": "Shine"}]}})");
        Engine::Resources::SetContentRoot(root);
    }
    void Write(const std::string& path, const std::string& text) { folder.Write(path, text); }
    size_t ObjectCount() const {
        size_t count = 0;
        world.ForEachObject([&](Engine::GameObject&) { ++count; }, true);
        return count;
    }

    // Must stay declared before root, which refers into it. The world, declared last, is destroyed
    // before the folder.
    TestSupport::TempFolder folder;
    const std::filesystem::path& root = folder.Path();
    World world;
};

TEST_F(SceneFiles, BuildsFieldsReferencesAndPrefabInstancesWithOverrides) {
    // A's target names C, which comes later in the file, so references can be resolved only once
    // the objects exist. The Ball1 entry names Probe again with just a counter: that changes the
    // prefab's component and keeps its label.
    const Json scene = Json::parse(R"({"format": 1, "objects": [
        {"name": "A", "tag": "Tile", "transform": {"position": [1, 2, 3], "rotation": 90, "scale": [2, 2, 1]},
         "components": [{"component": "Probe", "label": "a", "counter": 7, "speed": 1.5, "target": "B/C",
                         "sprite": "art/dot.svg"}]},
        {"name": "B", "children": [{"name": "C", "active": false}]},
        {"prefab": "Ball", "name": "Ball1", "components": [{"component": "Probe", "counter": 3}]}
    ]})");
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/test.json"));
    Engine::GameObject* a = world.Find("A");
    ASSERT_NE(a, nullptr);
    const Probe* probe = a->GetComponent<Probe>();
    EXPECT_EQ(probe->counter, 7);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_EQ(probe->sprite.path, "art/dot.svg");
    EXPECT_EQ(probe->target.Get()->Name(), "C");
    EXPECT_EQ(a->Tag(), "Tile");
    EXPECT_FLOAT_EQ(a->GetTransform().AngleZ(), 90.0f);

    Engine::GameObject* ball = world.Find("Ball1");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetComponents<Probe>().size(), 1u) << "an override changes the prefab's component";
    EXPECT_EQ(ball->GetComponent<Probe>()->counter, 3);
    EXPECT_EQ(ball->GetComponent<Probe>()->label, "ball");
    EXPECT_EQ(ball->GetComponent<Probe>()->target.Get(), ball->FindChild("Shine")) << "prefab refs resolve inside it";
}

TEST_F(SceneFiles, BadFilesFailWithOneLineAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // The text after the file name is the path to the faulty value, with array indexes counted
    // from 0. In the wrong-type case object 0 is sound, so a failure at object 1 has to remove
    // what was already built. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, passing
    // as a valid counter or format.
    const Case cases[] = {
        {"wrong format", R"({"format": 9, "objects": []})", "scenes/bad.json: /format: unsupported format 9"},
        {"unknown component", R"({"format": 1, "objects": [{"name": "x", "components": [{"component": "Nope"}]}]})",
         "scenes/bad.json: /objects/0/components/0/component: unknown component type \"Nope\""},
        {"field of the wrong type",
         R"({"format": 1, "objects": [{"name": "x"}, {"name": "y", "components": [{"component": "Probe", "counter": "7"}]}]})",
         "scenes/bad.json: /objects/1/components/0/counter: expected an integer"},
        {"unknown field", R"({"format": 1, "objects": [{"name": "x", "components": [{"component": "Probe", "cuonter": 1}]}]})",
         "scenes/bad.json: /objects/0/components/0/cuonter: unknown field of Probe"},
        {"missing object reference",
         R"({"format": 1, "objects": [{"name": "x", "components": [{"component": "Probe", "target": "nowhere"}]}]})",
         "scenes/bad.json: /objects/0/components/0/target: no object at \"nowhere\""},
        {"missing asset",
         R"({"format": 1, "objects": [{"name": "x", "components": [{"component": "Probe", "sprite": "art/none.svg"}]}]})",
         "scenes/bad.json: /objects/0/components/0/sprite: missing asset \"art/none.svg\""},
        {"missing prefab", R"({"format": 1, "objects": [{"prefab": "Ghost"}]})",
         "scenes/bad.json: /objects/0/prefab: missing prefab \"Ghost\""},
        {"vector of the wrong size",
         R"({"format": 1, "objects": [{"name": "x", "transform": {"position": [1, 2]}}]})",
         "scenes/bad.json: /objects/0/transform/position: expected an array of 3 numbers"},
        {"integer beyond an int",
         R"({"format": 1, "objects": [{"name": "x", "components": [{"component": "Probe", "counter": 4294967297}]}]})",
         "scenes/bad.json: /objects/0/components/0/counter: integer 4294967297 out of range"},
        {"format that would narrow to 1", R"({"format": 4294967297, "objects": []})",
         "scenes/bad.json: /format: unsupported format 4294967297"},
        {"no format", R"({"objects": []})", "scenes/bad.json: /format: unsupported format (none)"},
    };
    for (const Case& c : cases) {
        TestSupport::LogGuard log;
        log.Expect(c.message);
        log.Allow("Missing content file");
        EXPECT_FALSE(Engine::SceneLoader::LoadScene(world, Json::parse(c.json), "scenes/bad.json")) << c.name;
        EXPECT_EQ(ObjectCount(), 0u) << c.name << ": nothing half-built stays";
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    }
}

TEST_F(SceneFiles, SceneThatIsNotJsonFallsBackToThePreviousScene) {
    Write("scenes/Good.json", R"({"format": 1, "objects": [{"name": "good"}]})");
    Write("scenes/Broken.json", "{ not json");
    Engine::SceneManager scenes(world);
    // Good is loaded first so that there is a scene to return to. The failed change then gives two
    // lines, the reason and the name of the scene.
    ASSERT_TRUE(scenes.LoadNow("Good"));
    TestSupport::LogGuard log;
    log.Expect("scenes/Broken.json: not valid JSON");
    log.Expect("Scene could not be loaded: Broken");
    EXPECT_FALSE(scenes.LoadNow("Broken"));
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Good");
    EXPECT_NE(world.Find("good"), nullptr);
}

// `count` objects, each made by `make(i)`, as the text of a JSON array.
template <typename Make>
std::string Repeated(int count, Make make) {
    std::string text = "[";
    // The comma goes before each item but the first. make must return a std::string, not a
    // literal, or the + would join two pointers and not compile. A count of 0 gives [].
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + make(i);
    return text + "]";
}

// An object whose children nest `depth` objects deep in all.
std::string NestedObjects(int depth) {
    std::string text;
    // Writes depth - 1 wrappers around one leaf: depth 1 is the leaf alone, depth 2 is one object
    // with the leaf as its child.
    for (int i = 1; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text;
}

std::string SceneOf(const std::string& objects) { return R"({"format": 1, "objects": )" + objects + "}"; }

// Files far beyond what content needs are refused with one line naming the file and the limit,
// through the real path of a scene change, and the previous scene comes back whole.
TEST_F(SceneFiles, ScenesBeyondTheLimitsFallBackToThePreviousScene) {
    // Both prefabs ask for themselves, directly or through a child, so instantiating them would
    // never end without the nesting limit.
    Write("resources/Loop.json", R"({"format": 1, "object": {"prefab": "Loop"}})");
    Write("resources/LoopInChildren.json",
          R"({"format": 1, "object": {"name": "outer", "children": [{"prefab": "LoopInChildren"}]}})");
    const std::string probe = R"({"component": "Probe"})";
    // Trailing spaces are valid JSON, so size alone is the ground for refusal: 28 bytes of scene
    // plus 4194304 spaces make 4194332.
    const std::string tooLarge = SceneOf("[]") + std::string(Engine::MAX_CONTENT_FILE_BYTES, ' ');
    // Two depth limits are met here. The text limit counts brackets: d nested objects need 2d + 1
    // levels, so 33 objects give 67, within 128, and reach the limit of 32 objects, while 10,000
    // are stopped in parsing. Indexes start at 0, so /objects/4096 is the 4097th object and
    // /components/32 the 33rd component.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"JSON nested 100,000 deep", SceneOf(std::string(100'000, '[') + std::string(100'000, ']')),
         "scenes/Bad.json: not valid JSON (nested deeper than 128 levels)"},
        {"children nested 10,000 deep", SceneOf("[" + NestedObjects(10'000) + "]"),
         "scenes/Bad.json: not valid JSON (nested deeper than 128 levels)"},
        {"children nested 33 deep", SceneOf("[" + NestedObjects(33) + "]"), ": objects nested deeper than 32 levels"},
        {"a prefab that is its own object", SceneOf(R"([{"prefab": "Loop"}])"), ": objects nested deeper than 32 levels"},
        {"a prefab among its own children", SceneOf(R"([{"prefab": "LoopInChildren"}])"),
         ": objects nested deeper than 32 levels"},
        {"5,000 objects", SceneOf(Repeated(5'000, [](int) { return std::string(R"({"name": "x"})"); })),
         "scenes/Bad.json: /objects/4096: more than 4096 objects in one file with its prefabs"},
        {"100,000 components on one object",
         SceneOf(R"([{"name": "x", "components": )" + Repeated(100'000, [&](int) { return probe; }) + "}]"),
         "scenes/Bad.json: /objects/0/components/32: more than 32 components on one object"},
        {"a file larger than content may be", tooLarge,
         "scenes/Bad.json: is " + std::to_string(tooLarge.size()) + " bytes, more than the 4194304 allowed"},
    };
    Write("scenes/Good.json", R"({"format": 1, "objects": [{"name": "good"}]})");
    Engine::SceneManager scenes(world);
    ASSERT_TRUE(scenes.LoadNow("Good"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("scenes/Bad.json", c.text);
        // Each case overwrites the same file, so cached content has to go, or a later case might
        // be served the text of an earlier one.
        Engine::Resources::ClearCache();
        TestSupport::LogGuard log;
        log.Expect(c.message);
        log.Expect("Scene could not be loaded: Bad");
        EXPECT_FALSE(scenes.LoadNow("Bad"));
        // One line gives the reason and the other the failed change; bringing Good back must add
        // none.
        EXPECT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Good");
        EXPECT_NE(world.Find("good"), nullptr);
        EXPECT_EQ(ObjectCount(), 1u) << "nothing of the refused scene stays";
    }
}

TEST_F(SceneFiles, AtTheLimitsAFileStillLoads) {
    const std::string probe = R"({"component": "Probe"})";
    const std::string components = Repeated(static_cast<int>(Engine::MAX_COMPONENTS_PER_OBJECT), [&](int) { return probe; });
    // Leaves room for the nested chain: 4096 - 32 = 4064 flat objects, the first with the full set
    // of components, plus 32 in the chain make exactly 4096.
    const std::string objects = Repeated(Engine::MAX_OBJECTS_PER_LOAD - Engine::MAX_OBJECT_NESTING, [&](int i) {
        return i == 0 ? R"({"name": "full", "components": )" + components + "}" : std::string(R"({"name": "x"})");
    });
    const std::string deepest = NestedObjects(Engine::MAX_OBJECT_NESTING);
    // Cuts off the array's closing bracket, so that the chain can be added as one more element
    // before the array is closed again.
    const Json scene = Json::parse(SceneOf(objects.substr(0, objects.size() - 1) + "," + deepest + "]"));
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/full.json"));
    EXPECT_EQ(ObjectCount(), static_cast<size_t>(Engine::MAX_OBJECTS_PER_LOAD));
    EXPECT_EQ(world.Find("full")->GetComponents<Probe>().size(), Engine::MAX_COMPONENTS_PER_OBJECT);
    EXPECT_NE(world.Find("leaf"), nullptr);
}

TEST_F(SceneFiles, InstantiateKeepsLocalValuesUnderTheParent) {
    Engine::GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    // The prefab gives no transform, so its local position stays at the origin and its world
    // position is the parent's, (5, 0, 0).
    Engine::GameObject* ball = Engine::SceneLoader::InstantiateResource(world, "Ball", &parent);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Parent(), &parent);
    EXPECT_EQ(ball->GetTransform().Position(), (Engine::Vec3{5, 0, 0}));
    EXPECT_TRUE(ball->GetComponent<Probe>() != nullptr);
}

}  // namespace
