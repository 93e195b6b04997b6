// Draws the UI sample scene headless and checks its pixels: the camera's background around the
// panel, a button's tinted face, a disabled button's darker face and the German label's glyphs.
#include "UiTestScene.h"

#include "platform/draw/Camera.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/CanvasDrawer.h"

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

}  // namespace
