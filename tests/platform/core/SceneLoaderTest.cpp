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

namespace {

using CoreTest::Probe;
using Engine::Json;
using Engine::World;

// A scratch content folder with a picture and a prefab, removed after each test.
class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::Register();
        std::filesystem::create_directories(root / "art");
        std::filesystem::create_directories(root / "resources");
        std::filesystem::create_directories(root / "scenes");
        Write("art/dot.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'/>");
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

    TestSupport::TempFolder folder;
    const std::filesystem::path& root = folder.Path();
    World world;
};

TEST_F(SceneFiles, BuildsFieldsReferencesAndPrefabInstancesWithOverrides) {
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
    ASSERT_TRUE(scenes.LoadNow("Good"));
    TestSupport::LogGuard log;
    log.Expect("scenes/Broken.json: not valid JSON");
    log.Expect("Scene could not be loaded: Broken");
    EXPECT_FALSE(scenes.LoadNow("Broken"));
    EXPECT_EQ(Engine::SceneManager::ActiveSceneName(), "Good");
    EXPECT_NE(world.Find("good"), nullptr);
}

TEST_F(SceneFiles, InstantiateKeepsLocalValuesUnderTheParent) {
    Engine::GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    Engine::GameObject* ball = Engine::SceneLoader::InstantiateResource(world, "Ball", &parent);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Parent(), &parent);
    EXPECT_EQ(ball->GetTransform().Position(), (Engine::Vec3{5, 0, 0}));
    EXPECT_TRUE(ball->GetComponent<Probe>() != nullptr);
}

}  // namespace
