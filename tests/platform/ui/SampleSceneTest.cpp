// Draws the UI sample scene headless and checks its pixels: the camera's background around the
// panel, a button's tinted face, a disabled button's darker face and the German label's glyphs;
// glyphs that arrive on later frames reach the screen as if their page had been sent whole.
#include "UiTestScene.h"

#include "platform/draw/Camera.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasDrawer.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using Engine::Rgba8;

class SampleScene : public ::testing::Test {
protected:
    SampleScene() {
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Application::SetScreenSize(1080, 1920);
        Engine::Resources::SetContentRoot(UiTest::ContentFolder());
        Engine::Camera::Register(Engine::ComponentRegistry::Instance());
        Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
    }

    // The screen pixel at the centre of `name`'s rectangle moved by (dx, dy) canvas units.
    Rgba8 PixelOf(const Engine::Image& image, const char* name, float dx = 0.0f) {
        const Engine::GameObject* object = world.Find(name);
        EXPECT_NE(object, nullptr) << name;
        const Engine::RectTransform& rect = *object->GetRectTransform();
        const Engine::Rect own = rect.LaidOutRect();
        const Engine::Vec3 centre = rect.TransformPoint({own.x + own.width * 0.5f + dx, own.y + own.height * 0.5f, 0});
        return image.PixelAt(static_cast<int>(centre.x), 1920 - static_cast<int>(centre.y));
    }

    std::unique_ptr<Engine::HeadlessRenderer> renderer = Engine::HeadlessRenderer::Create({1080, 1920});
    Engine::TextureCache textures{*renderer};
    Engine::World world;
    Engine::FrameDrawer frame{world, *renderer, textures};
};

TEST_F(SampleScene, DrawsBackgroundButtonsAndText) {
    TestSupport::LogGuard log;
    Engine::CanvasDrawer::Attach(world, frame, *renderer);
    const Engine::Json* scene = Engine::Resources::LoadJson("scenes/UiSample.json");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, *scene, "scenes/UiSample.json"));
    for (int i = 0; i < 3; ++i) {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(true);
    }
    renderer->EndFrame();
    const Engine::Image image = renderer->ReadPixels();
    ASSERT_EQ(image.width, 1080);

    const Rgba8 background = image.PixelAt(8, 8);
    EXPECT_NEAR(background.r, 0x14, 3);
    EXPECT_NEAR(background.g, 0x1A, 3);
    EXPECT_NEAR(background.b, 0x2A, 3);

    // The face left of the number: the warm tint (#F2B84B) on the near-white button picture.
    const Rgba8 button = PixelOf(image, "Level1", -50.0f);
    EXPECT_GT(button.r, 190);
    EXPECT_GT(button.r, button.g);
    EXPECT_GT(button.g, button.b);
    EXPECT_LT(button.b, 110);

    const Rgba8 disabled = PixelOf(image, "Level40", -50.0f);
    EXPECT_LT(disabled.r, button.r - 60) << "the disabled tint darkens the face";

    // The German label's glyphs, in their cream colour (#F6E7C8), somewhere in its rectangle.
    const Engine::RectTransform& label = *world.Find("GermanText")->GetRectTransform();
    const Engine::Rect own = label.LaidOutRect();
    const Engine::Vec3 lowerLeft = label.TransformPoint({own.x, own.y, 0});
    int glyphPixels = 0;
    for (int y = 1920 - static_cast<int>(lowerLeft.y + own.height); y < 1920 - static_cast<int>(lowerLeft.y); ++y) {
        for (int x = static_cast<int>(lowerLeft.x); x < static_cast<int>(lowerLeft.x + own.width); ++x) {
            const Rgba8 p = image.PixelAt(x, y);
            glyphPixels += p.r > 220 && p.g > 200 && p.b > 170;
        }
    }
    EXPECT_GT(glyphPixels, 500);
}

// A glyph page is sent to its texture whole once, then only by the shelves that took new glyphs.
// A second drawer that starts after every glyph exists sends the pages whole: both screens match.
TEST_F(SampleScene, GlyphsAddedOnLaterFramesMatchPagesSentWhole) {
    TestSupport::LogGuard log;
    Engine::CanvasDrawer::Attach(world, frame, *renderer);
    const Engine::Json* scene = Engine::Resources::LoadJson("scenes/UiSample.json");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Engine::SceneLoader::LoadScene(world, *scene, "scenes/UiSample.json"));
    const auto step = [this] {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        world.Step(true);
    };
    step();
    Engine::Text& label = *world.Find("GermanText")->GetComponent<Engine::Text>();
    // New letters at the label's size, then in one frame small letters that fit the room left
    // on an early shelf and large ones that open a shelf at the bottom of the page.
    label.bestFit = false;
    for (const char* text : {"Größe QJXZ", "Щука ÆØÅ", "<size=14>kqzj</size><size=86>Wy</size>", "Große Wörter"}) {
        label.text = text;
        step();
    }

    std::unique_ptr<Engine::HeadlessRenderer> fresh = Engine::HeadlessRenderer::Create({1080, 1920});
    Engine::TextureCache freshTextures{*fresh};
    Engine::FrameDrawer freshFrame{world, *fresh, freshTextures};
    Engine::CanvasDrawer::Attach(world, freshFrame, *fresh);
    step();
    renderer->EndFrame();
    fresh->EndFrame();
    const Engine::Image incremental = renderer->ReadPixels();
    const Engine::Image whole = fresh->ReadPixels();
    ASSERT_EQ(incremental.pixels.size(), whole.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < whole.pixels.size(); i += 4) {
        differing += !std::equal(whole.pixels.begin() + i, whole.pixels.begin() + i + 4, incremental.pixels.begin() + i);
    }
    EXPECT_EQ(differing, 0u);
}

}  // namespace
