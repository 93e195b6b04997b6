// How particles look over their lifetime: colour and alpha from the gradient, size from the
// curve, and the flip-book frame with its texture rectangle.
#include "ParticleTestDefinitions.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::ParticleDefinition;
using Engine::ParticleSimulation;
using Engine::Rect;
using Engine::SheetAnimation;
using Engine::TextureSheetAnimation;
using ParticleTests::StillDefinition;

// Checks each channel on its own within 0.002. The last lifetime case needs that room: its
// expected blue is 0.999, while the gradient at progress 0.999 gives 0.998.
void ExpectColorNear(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 2e-3f) << what;
    EXPECT_NEAR(actual.g, expected.g, 2e-3f) << what;
    EXPECT_NEAR(actual.b, expected.b, 2e-3f) << what;
    EXPECT_NEAR(actual.a, expected.a, 2e-3f) << what;
}

TEST(ParticleLooks, ColourAndSizeOverLifetime) {
    ParticleDefinition definition = StillDefinition();
    // A lifetime of 2 makes progress half the age, so a mix-up of seconds and progress would show
    // in the cases.
    definition.startLifetime = Engine::FloatRange::Constant(2.0f);
    // Only red is halved, so the red channel alone shows whether the start colour is multiplied
    // in.
    definition.startColor = Engine::ColorRange::Constant({0.5f, 1.0f, 1.0f, 1.0f});
    definition.startSize = Engine::FloatRange::Constant(4.0f);
    // Authored out of order on purpose: the keys are sorted when the definition is taken in.
    definition.colorOverLifetime.colorKeys = {
        {1.0f, {0.0f, 0.0f, 1.0f, 1.0f}}, {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.5f, {0.0f, 1.0f, 0.0f, 1.0f}}};
    definition.colorOverLifetime.alphaKeys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    definition.sizeOverLifetime.keys = {{0.0f, 0.0f}, {0.25f, 1.0f}, {1.0f, 0.5f}};
    struct Case {
        const char* name;
        float age;
        Color color;  // start colour times the gradient
        float size;
    };
    // At age 0.5 progress is 0.25, halfway from the red key to the green one: (0.5, 0.5, 0) times
    // the start colour gives (0.25, 0.5, 0). At age 1 the size is a third of the way from the key
    // at 0.25 to the one at 1, so the factor is 1 - 0.5 / 3 and the size about 3.33.
    const Case cases[] = {
        {"birth", 0.0f, {0.5f, 0.0f, 0.0f, 1.0f}, 0.0f},
        {"a quarter", 0.5f, {0.25f, 0.5f, 0.0f, 0.75f}, 4.0f},
        {"middle", 1.0f, {0.0f, 1.0f, 0.0f, 0.5f}, 4.0f * (1.0f - 0.5f / 3.0f)},
        {"just before the end", 1.998f, {0.0f, 0.002f, 0.999f, 0.001f}, 2.0f},
    };
    for (const Case& c : cases) {
        ParticleSimulation simulation(definition);
        simulation.Emit(1);
        // The birth case skips Simulate, so it reads the colour and size that Emit itself has
        // filled in.
        if (c.age > 0.0f) simulation.Simulate(c.age);
        // Has to be an ASSERT, because the next lines index element 0. The oldest case stops at
        // 1.998, just short of the lifetime of 2, so its particle still exists.
        ASSERT_EQ(simulation.Particles().size(), 1u) << c.name;
        ExpectColorNear(simulation.Particles()[0].color, c.color, c.name);
        EXPECT_NEAR(simulation.Particles()[0].size, c.size, 5e-3f) << c.name;
    }
}

// The fraction of progress * cycles picks the frame, counted along the rows. Over the whole sheet
// 0.6 * 8 = 4.8 gives frame 4, the first of the second row; with two cycles 1.2 leaves 0.2, and
// 0.2 * 8 = 1.6 gives frame 1. A single row counts its own four: 0.6 * 4 = 2.4 is column 2, plus 4
// for row 1 makes 6. Rows 5 and -1 both wrap to row 1.
TEST(ParticleLooks, SheetFramesAndTextureRectangles) {
    struct Case {
        const char* name;
        SheetAnimation animation;
        int rowIndex;
        float cycles;
        float progress;
        int frame;
        Rect uv;
    };
    // A sheet of 4 x 2 frames: each is a quarter wide and half high.
    const Case cases[] = {
        {"whole sheet at birth", SheetAnimation::WholeSheet, 0, 1.0f, 0.0f, 0, {0.0f, 0.0f, 0.25f, 0.5f}},
        {"whole sheet at 0.6", SheetAnimation::WholeSheet, 0, 1.0f, 0.6f, 4, {0.0f, 0.5f, 0.25f, 0.5f}},
        {"whole sheet near the end", SheetAnimation::WholeSheet, 0, 1.0f, 0.99f, 7, {0.75f, 0.5f, 0.25f, 0.5f}},
        {"whole sheet twice, 0.6", SheetAnimation::WholeSheet, 0, 2.0f, 0.6f, 1, {0.25f, 0.0f, 0.25f, 0.5f}},
        {"row 1 at 0.6", SheetAnimation::SingleRow, 1, 1.0f, 0.6f, 6, {0.5f, 0.5f, 0.25f, 0.5f}},
        {"row 0 at 0.3", SheetAnimation::SingleRow, 0, 1.0f, 0.3f, 1, {0.25f, 0.0f, 0.25f, 0.5f}},
        {"row past the sheet wraps", SheetAnimation::SingleRow, 5, 1.0f, 0.0f, 4, {0.0f, 0.5f, 0.25f, 0.5f}},
        {"negative row wraps", SheetAnimation::SingleRow, -1, 1.0f, 0.0f, 4, {0.0f, 0.5f, 0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        TextureSheetAnimation sheet;
        sheet.enabled = true;
        sheet.tilesX = 4;
        sheet.tilesY = 2;
        sheet.animation = c.animation;
        sheet.rowIndex = c.rowIndex;
        sheet.cycles = c.cycles;
        EXPECT_EQ(sheet.FrameAt(c.progress), c.frame) << c.name;
        // Exact comparison works here because quarters and halves have exact float values.
        EXPECT_EQ(sheet.FrameRect(sheet.FrameAt(c.progress)), c.uv) << c.name;
    }
    // A default sheet is disabled and must show the entire texture as frame 0, whatever the
    // progress.
    const TextureSheetAnimation disabled;
    EXPECT_EQ(disabled.FrameAt(0.6f), 0);
    EXPECT_EQ(disabled.FrameRect(0), (Rect{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST(ParticleLooks, ParticlesStepThroughTheSheetAsTheyAge) {
    ParticleDefinition definition = StillDefinition();
    definition.textureSheet.enabled = true;
    definition.textureSheet.tilesX = 4;
    definition.textureSheet.tilesY = 2;
    ParticleSimulation simulation(definition);
    simulation.Emit(1);
    EXPECT_EQ(simulation.Particles()[0].frame, 0);
    // The lifetime is 1, so 0.6 seconds is progress 0.6. Animation and cycles keep their defaults,
    // and frame 4 shows that these play the whole sheet once.
    simulation.Simulate(0.6f);
    EXPECT_EQ(simulation.Particles()[0].frame, 4);
    EXPECT_EQ(simulation.Particles()[0].uv, (Rect{0.0f, 0.5f, 0.25f, 0.5f}));
}

}  // namespace
