/*
 * Checks how particle definitions are read from JSON and written back. One test goes the whole way
 * through a scene and the component's fields, then writes the definition and reads it again; the
 * other calls the codec directly through ReadError and looks at its messages. Reading reports
 * failure by its return value and by an error text that names the member at fault, where there is
 * one.
 */
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/effects/EffectsComponents.h"
#include "platform/effects/ParticleDefinitionCodec.h"
#include "platform/effects/ParticleSystem.h"
#include "support/LogGuard.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Engine::ParticleDefinition;

// Gives the codec's error, or an empty string if the value was read. The text itself must be valid
// JSON, since Json::parse throws otherwise.
std::string ReadError(const char* text) {
    Engine::LoadContext context;
    ParticleDefinition definition;
    std::string error;
    const bool ok = Engine::FieldCodec<ParticleDefinition>::Read(definition, Json::parse(text), context, error);
    return ok ? "" : error;
}

TEST(ParticleFields, SceneFileSetsTheDefinitionAndTheComponentFields) {
    // The ParticleSystem type must be registered before the load, which looks components up by
    // name.
    Engine::RegisterEffectsComponents(Engine::ComponentRegistry::Instance());
    Engine::World world;
    // A pair gives a range and a single value a constant, so startLifetime runs from 0.5 to 1.5
    // while startSize is fixed at 0.3. Keys and bursts are pairs that begin with a time: the burst
    // [0, 30] has a count of 30 at time 0. The sheet of 4 by 2 tiles makes 8 frames.
    const Json scene = Json::parse(R"({"format": 1, "objects": [{"name": "Star", "components": [{
        "component": "ParticleSystem", "playOnAwake": false, "useUnscaledTime": true, "drawInWorld": false,
        "emissionEnabled": false,
        "definition": {"maxParticles": 40, "looping": false, "startLifetime": [0.5, 1.5], "startSize": 0.3,
          "startColor": ["#FFD700", "#FFFFFF"], "colorOverLifetime": {"alphaKeys": [[0, 1], [1, 0]]},
          "sizeOverLifetime": [[0, 1], [1, 0.2]], "bursts": [[0, 30]], "rateOverTime": 0,
          "shape": {"type": "Circle", "radius": 0.4}, "simulationSpace": "World",
          "textureSheet": {"enabled": true, "tilesX": 4, "tilesY": 2}, "randomSeed": 7}}]}]})");
    TestSupport::LogGuard log;
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, scene, "scenes/Test.json"));
    const Engine::ParticleSystem* system = world.Find("Star")->GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->playOnAwake);
    EXPECT_TRUE(system->useUnscaledTime);
    EXPECT_FALSE(system->drawInWorld);
    EXPECT_FALSE(system->IsEmissionEnabled());
    const ParticleDefinition d = system->Definition();
    EXPECT_EQ(d.maxParticles, 40);
    EXPECT_FALSE(d.looping);
    EXPECT_EQ(d.startLifetime.min, 0.5f);
    EXPECT_EQ(d.startLifetime.max, 1.5f);
    EXPECT_TRUE(d.startSize.IsConstant());
    EXPECT_FALSE(d.startColor.IsConstant());
    ASSERT_EQ(d.colorOverLifetime.alphaKeys.size(), 2u);
    EXPECT_EQ(d.colorOverLifetime.alphaKeys[1].alpha, 0.0f);
    ASSERT_EQ(d.bursts.size(), 1u);
    EXPECT_EQ(d.bursts[0].count, 30);
    EXPECT_EQ(d.shape.type, Engine::ShapeType::Circle);
    EXPECT_EQ(d.simulationSpace, Engine::SimulationSpace::World);
    EXPECT_EQ(d.textureSheet.FrameCount(), 8);
    EXPECT_EQ(d.randomSeed, 7u);

    // What a state dump writes reads back to the same definition.
    const Json written = Engine::WrittenValue(d);
    Engine::LoadContext context;
    ParticleDefinition again;
    std::string error;
    ASSERT_TRUE(Engine::FieldCodec<ParticleDefinition>::Read(again, written, context, error)) << error;
    // Compares the written forms, so what was read back must write out exactly the same JSON.
    EXPECT_EQ(Engine::WrittenValue(again), written);
}

TEST(ParticleFields, ValuesOfTheWrongShapeAreRefusedWithTheirMemberName) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Nested members are named from the outside in, as in "shape: type:". Rows that end after the
    // member name leave the rest of the message open, as the check below searches for a part of
    // the text.
    const Case cases[] = {
        {R"({"maxParticles": 1.5})", "maxParticles: "},
        {R"({"startLifetime": [1, 2, 3]})", "startLifetime: expected a number or [min, max]"},
        {R"({"startColor": "gold"})", "startColor: "},
        {R"({"bursts": [[0]]})", "bursts: [0]: expected [time, value]"},
        {R"({"shape": {"type": "Star"}})", "shape: type: unknown member \"Star\""},
        {R"({"shape": {"sides": 5}})", "shape: sides: unknown member"},
        {R"({"gravity": 9.8})", "gravity: "},
        {R"({"randomSeed": -1})", "randomSeed: expected a whole number of 0 or more"},
        {R"({"speed": 3})", "speed: unknown member"},
        {R"([1, 2])", "expected an object"},
    };
    for (const Case& c : cases) {
        const std::string error = ReadError(c.json);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " gave \"" << error << "\"";
    }
    EXPECT_EQ(ReadError("{}"), "") << "every member is optional";
}

}  // namespace
