// The UI particle graphic: the quad of each particle (size, rotation, flip-book frame, tint), the
// emitter set-up it makes (real time, not drawn in the world), disabling itself without an
// emitter, and, drawn for real, hierarchy order among other graphics and the clip of a mask.
#include "platform/app/Application.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/UIParticleSystem.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasDrawer.h"
#include "platform/ui/UiComponents.h"
#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::ParticleDefinition;
using Engine::ParticleSystem;
using Engine::UIParticleSystem;
using Engine::Vec2;

// Particles that stand still for ten seconds, each `size` across, made only by Emit.
ParticleDefinition StillParticles(float size) {
    ParticleDefinition definition;
    definition.maxParticles = 300;
    definition.looping = false;
    definition.rateOverTime = 0.0f;
    definition.startLifetime = Engine::FloatRange::Constant(10.0f);
    definition.startSpeed = Engine::FloatRange::Constant(0.0f);
    definition.startSize = Engine::FloatRange::Constant(size);
    return definition;
}

class UiParticleGraphic : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::Reset(); }
    void TearDown() override { Engine::Time::Reset(); }

    // An emitter of `definition` with the UI graphic, below a parent scaled by `parentScale`.
    UIParticleSystem& Make(const ParticleDefinition& definition, float parentScale = 1.0f) {
        Engine::World::BuildScope scope(world);
        Engine::GameObject& parent = world.CreateObject("panel");
        parent.GetTransform().SetLocalScale({parentScale, parentScale, 1});
        Engine::GameObject& object = world.CreateObject("sparkle", &parent);
        object.GetTransform().SetLocalPosition({100, 50, 0});
        emitter = object.AddComponent<ParticleSystem>();
        emitter->playOnAwake = false;
        emitter->SetDefinition(definition);
        return *object.AddComponent<UIParticleSystem>();
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) {
            Engine::Time::BeginFrame(seconds);
            world.Step(false);
        }
    }
    std::vector<Engine::Vertex> Quads(UIParticleSystem& graphic) {
        std::vector<Engine::Vertex> quads;
        graphic.PopulateMesh(quads);
        return quads;
    }

    Engine::World world;
    ParticleSystem* emitter = nullptr;
};

TEST_F(UiParticleGraphic, TakesOverItsEmitterAndNeverTakesAPointer) {
    UIParticleSystem& graphic = Make(StillParticles(20.0f));
    EXPECT_TRUE(graphic.Enabled());
    EXPECT_FALSE(emitter->drawInWorld) << "the UI draws it, the world overlay must not draw it again";
    EXPECT_TRUE(emitter->useUnscaledTime);
    EXPECT_TRUE(Quads(graphic).empty()) << "no particle, no quad";
    EXPECT_FALSE(graphic.Raycast({0, 0}));
}

// A square of side equal to the particle's size on the particle, its corners in the order
// top-left, top-right, bottom-right, bottom-left, turned counter-clockwise by the rotation, in
// own units whatever the parents' scale (the scale is applied when the canvas draws it).
TEST_F(UiParticleGraphic, QuadIsTheParticlesSquareTurnedByItsRotation) {
    struct Case {
        const char* name;
        float rotation;
        Engine::SimulationSpace space;
        float parentScale;
        Vec2 corners[4];
    };
    const float d = 10.0f * std::sqrt(2.0f);
    const Case cases[] = {
        {"upright", 0.0f, Engine::SimulationSpace::Local, 1.0f, {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}}},
        {"quarter turn", 90.0f, Engine::SimulationSpace::Local, 1.0f, {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}}},
        {"eighth turn", 45.0f, Engine::SimulationSpace::Local, 1.0f, {{-d, 0}, {0, d}, {d, 0}, {0, -d}}},
        {"world space, scaled parent", 90.0f, Engine::SimulationSpace::World, 2.0f,
         {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleDefinition definition = StillParticles(20.0f);
        definition.startRotation = Engine::FloatRange::Constant(c.rotation);
        definition.simulationSpace = c.space;
        UIParticleSystem& graphic = Make(definition, c.parentScale);
        emitter->Emit(2);
        const std::vector<Engine::Vertex> quads = Quads(graphic);
        ASSERT_EQ(quads.size(), 8u) << "four corners per particle";
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_NEAR(quads[corner].position.x, c.corners[corner].x, 1e-3f) << "corner " << corner;
            EXPECT_NEAR(quads[corner].position.y, c.corners[corner].y, 1e-3f) << "corner " << corner;
        }
    }
}

// Frames of a 4 x 2 sheet count left to right, then down: at 0.6 of the life of a whole-sheet
// flip-book the fifth frame (number 4) shows, the first of the lower row.
TEST_F(UiParticleGraphic, FlipBookFrameAndTintReachTheCorners) {
    ParticleDefinition definition = StillParticles(20.0f);
    definition.startLifetime = Engine::FloatRange::Constant(1.0f);
    definition.startColor = Engine::ColorRange::Constant({1.0f, 0.5f, 0.0f, 1.0f});
    definition.textureSheet.enabled = true;
    definition.textureSheet.tilesX = 4;
    definition.textureSheet.tilesY = 2;
    UIParticleSystem& graphic = Make(definition);
    graphic.color = {1.0f, 1.0f, 1.0f, 0.5f};
    emitter->Emit(1);
    Frames(6, 0.1f);
    const std::vector<Engine::Vertex> quads = Quads(graphic);
    ASSERT_EQ(quads.size(), 4u);
    const Vec2 expected[4] = {{0.0f, 0.5f}, {0.25f, 0.5f}, {0.25f, 1.0f}, {0.0f, 1.0f}};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(quads[corner].uv.x, expected[corner].x, 1e-4f) << "corner " << corner;
        EXPECT_NEAR(quads[corner].uv.y, expected[corner].y, 1e-4f) << "corner " << corner;
        EXPECT_NEAR(quads[corner].colour.g, 0.5f, 1e-4f);
        EXPECT_NEAR(quads[corner].colour.a, 0.5f, 1e-4f) << "the particle's colour times the graphic's";
    }
}

TEST_F(UiParticleGraphic, KeepsMovingWhileTheGameIsPaused) {
    ParticleDefinition definition = StillParticles(20.0f);
    definition.startSpeed = Engine::FloatRange::Constant(100.0f);  // units per second, any direction
    UIParticleSystem& graphic = Make(definition);
    emitter->Emit(1);
    Engine::Time::SetTimeScale(0.0f);
    Frames(30, 1.0f / 60.0f);
    const std::vector<Engine::Vertex> quads = Quads(graphic);
    ASSERT_EQ(quads.size(), 4u);
    const Vec2 centre = (quads[0].position + quads[2].position) * 0.5f;
    EXPECT_NEAR(std::hypot(centre.x, centre.y), 50.0f, 1.0f) << "half a second of real time at 100 units per second";
}

TEST_F(UiParticleGraphic, AnEmitterRemovedOnItsOwnLeavesTheGraphicDrawingNothing) {
    UIParticleSystem& graphic = Make(StillParticles(20.0f));
    Frames(1, 1.0f / 60.0f);
    emitter->Emit(3);
    ASSERT_EQ(Quads(graphic).size(), 12u);
    world.Destroy(*emitter);
    Frames(1, 1.0f / 60.0f);
    EXPECT_TRUE(Quads(graphic).empty());
}

TEST_F(UiParticleGraphic, WithoutAnEmitterItDisablesItself) {
    TestSupport::LogGuard log;
    log.Expect("UIParticleSystem on lonely has no ParticleSystem");
    UIParticleSystem* graphic;
    {
        Engine::World::BuildScope scope(world);
        graphic = world.CreateObject("lonely").AddComponent<UIParticleSystem>();
    }
    EXPECT_FALSE(graphic->Initialize());
    EXPECT_FALSE(graphic->Enabled());
    EXPECT_TRUE(Quads(*graphic).empty());
}

// Drawn through the canvas: a red particle larger than the masked panel it sits in, with a blue
// square after it in the hierarchy. The panel clips the particle; the square covers it.
TEST(UiParticleDrawing, DrawsInHierarchyOrderInsideItsMask) {
    TestSupport::LogGuard log;
    Engine::Time::Reset();
    Engine::Application::SetScreenSize(1080, 1920);
    Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
    Engine::RegisterEffectsComponents(Engine::ComponentRegistry::Instance());
    std::unique_ptr<Engine::HeadlessRenderer> renderer = Engine::HeadlessRenderer::Create({1080, 1920});
    Engine::TextureCache textures{*renderer};
    Engine::World world;
    Engine::FrameDrawer frame{world, *renderer, textures};
    Engine::CanvasDrawer::Attach(world, frame, *renderer);
    const Engine::Json scene = Engine::Json::parse(R"({"format": 1, "objects": [
      {"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"}], "children": [
        {"name": "Panel", "rectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [400, 400]},
         "components": [{"component": "Mask"}, {"component": "Image", "color": "#000000"}],
         "children": [
          {"name": "Sparkle", "rectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [10, 10]},
           "components": [
             {"component": "ParticleSystem", "playOnAwake": false, "definition": {"looping": false, "rateOverTime": 0,
              "startLifetime": 10, "startSpeed": 0, "startSize": 600}},
             {"component": "UIParticleSystem", "color": "#FF0000"}]},
          {"name": "Cover", "rectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 100]},
           "components": [{"component": "Image", "color": "#0000FF"}]}]}]}]})");
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/test.json"));
    world.Find("Sparkle")->GetComponent<ParticleSystem>()->Emit(1);
    Engine::Time::BeginFrame(1.0f / 60.0f);
    world.Step(true);
    renderer->EndFrame();
    const Engine::Image image = renderer->ReadPixels();

    const Engine::Rgba8 centre = image.PixelAt(540, 960);
    EXPECT_GT(centre.b, 200) << "the later sibling is drawn in front of the particles";
    EXPECT_LT(centre.r, 50);
    const Engine::Rgba8 insideMask = image.PixelAt(540 + 150, 960);
    EXPECT_GT(insideMask.r, 200) << "the particle inside the panel";
    EXPECT_LT(insideMask.b, 50);
    const Engine::Rgba8 outsideMask = image.PixelAt(540 + 250, 960);
    EXPECT_LT(outsideMask.r, 50) << "the panel's mask clips the particle that reaches past it";
}

}  // namespace
