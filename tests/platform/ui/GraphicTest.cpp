// A custom graphic (as UI particles are): its quads reach the screen through the element's
// map, tinted by the transition tint and faded by the canvas-group alpha.
#include "platform/ui/Graphic.h"

#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Vec2;

// A 2 x 2 quad around the origin, given clockwise from the top left corner with y up. The
// texture's v runs the other way, 0 at the top. The red, green and blue values all differ, so a
// tint applied to the wrong channel shows.
class OneQuad : public Engine::Graphic {
    ENGINE_COMPONENT(OneQuad)
public:
    void PopulateMesh(std::vector<Engine::Vertex>& quads) override {
        const Color c{1.0f, 0.5f, 0.25f, 1.0f};
        quads.push_back({{-1, 1}, c, {0, 0}});
        quads.push_back({{1, 1}, c, {1, 0}});
        quads.push_back({{1, -1}, c, {1, 1}});
        quads.push_back({{-1, -1}, c, {0, 1}});
    }
};

// Places own space at (100, 200) on the screen, 10 pixels per unit, y down; alpha 0.5.
class FakeContext : public Engine::UiDrawContext {
public:
    const Engine::Affine2& ScreenFromLocal() const override { return _map; }
    float GroupAlpha() const override { return 0.5f; }
    float CanvasScale() const override { return 10.0f; }
    Engine::TextureInfo Picture(const std::string&, Engine::PixelSize) override { return {{7}, {1, 1}}; }
    Engine::TextureInfo White() override { return {{1}, {1, 1}}; }
    Engine::TextureId GlyphPage(uint32_t) override { return {}; }
    // Hands out the same mesh for any texture and notes the id asked for, so a test can see both
    // what was drawn and with which texture. Picture and White give different ids, 7 and 1, to
    // tell the two apart.
    Engine::Mesh& MeshFor(Engine::TextureId texture) override {
        textures.push_back(texture.value);
        return mesh;
    }
    Engine::Mesh mesh;
    std::vector<uint32_t> textures;

private:
    Engine::Affine2 _map{10.0f, 0.0f, 0.0f, -10.0f, 100.0f, 200.0f};
};

TEST(CustomGraphic, QuadsAreMappedTintedAndFaded) {
    Engine::World world;
    Engine::GameObject& object = world.CreateObject("Effect", nullptr, true);
    auto* graphic = object.AddComponent<OneQuad>();
    // A duration of 0 puts the tint in place at once, so the test can draw without running any
    // frames.
    graphic->CrossFadeColor({0.5f, 1.0f, 1.0f, 1.0f}, 0.0f, true, true);
    FakeContext context;
    graphic->Draw(context);
    ASSERT_EQ(context.mesh.vertices.size(), 4u);
    // The four corners become two triangles that share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(context.mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(context.textures, std::vector<uint32_t>{1}) << "no sprite: the white texture";
    // Corner (-1, 1) maps to (100 - 10, 200 - 10) and corner (1, -1) to (100 + 10, 200 + 10); the
    // negative y scale turns y up into y down.
    EXPECT_EQ(context.mesh.vertices[0].position, (Vec2{90, 190}));
    EXPECT_EQ(context.mesh.vertices[2].position, (Vec2{110, 210}));
    EXPECT_EQ(context.mesh.vertices[1].uv, (Vec2{1, 0}));
    // The tint multiplies each channel: red is 1 * 0.5, green and blue keep 0.5 and 0.25. Alpha is
    // 1 * 1 * 0.5, the last factor being the group alpha.
    const Color drawn = context.mesh.vertices[0].colour;
    EXPECT_FLOAT_EQ(drawn.r, 0.5f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn.b, 0.25f);
    EXPECT_FLOAT_EQ(drawn.a, 0.5f);
}

}  // namespace
