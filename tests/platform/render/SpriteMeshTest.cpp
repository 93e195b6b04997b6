// Vertex builders: quads placed through the camera and the canvas map, 9-slice grids that keep
// their corners, and horizontal, vertical and radial fills.
#include "RenderTestSupport.h"

#include "platform/render/OrthoCamera.h"
#include "platform/render/SpriteMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Engine::Affine2;
using Engine::FillMethod;
using Engine::FillOrigin;
using Engine::ImageFill;
using Engine::Mesh;
using Engine::NineSlice;
using Engine::Sprite;
using Engine::SpriteMesh;
using Engine::Vec2;

// Checks the mesh builders by their geometry, and in two tests also by the pixels they produce. A
// sprite and a transform go in, vertices and indices are appended to a mesh, and the tests compare
// corners, bounding boxes, grid lines or total area with numbers worked out by hand, allowing
// EPSILON for float rounding. The identity transform leaves positions in the sprite's own space
// with y up; the camera and canvas transforms turn y down towards the screen. Texture v runs down
// in both cases.
constexpr float EPSILON = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << label;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << label;
}

// Sums half the absolute cross product of two edges of each triangle, so winding does not matter.
// Overlapping triangles count twice: a mesh that tiles its rectangle gives that rectangle's area,
// while an extra overlap makes the sum larger.
float MeshArea(const Mesh& mesh) {
    float area = 0.0f;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number on an empty
    // mesh.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The bounding box of a mesh's positions, or of its texture coordinates.
Engine::Rect Bounds(const Mesh& mesh, bool uv) {
    // Starts from the opposite extremes so that the first vertex replaces all four. With no
    // vertices they stay in place and the result means nothing, so callers make sure first that
    // the mesh has some.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // lowest(), not min(): for floats min() is the smallest positive normal value, which would
    // give a wrong maximum when all coordinates are negative.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const Engine::Vertex& v : mesh.vertices) {
        const Vec2 p = uv ? v.uv : v.position;
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void ExpectRectNear(Engine::Rect actual, Engine::Rect expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << label;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << label;
    EXPECT_NEAR(actual.width, expected.width, EPSILON) << label;
    EXPECT_NEAR(actual.height, expected.height, EPSILON) << label;
}

TEST(SpriteMesh, WorldSpriteGoesThroughTheCamera) {
    const Engine::OrthoCamera camera{{0, 0}, 5.0f, {1080, 1920}};   // 192 pixels per unit
    Sprite sprite;
    sprite.size = {2, 1};
    sprite.position = {1, 1};
    sprite.colour = {1.0f, 0.5f, 0.25f, 1.0f};
    Mesh mesh;
    SpriteMesh::AppendSimple(mesh, camera.ScreenFromWorld(), sprite);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // The sprite spans x 0 to 2 and y 0.5 to 1.5, and the camera's centre is at pixel (540, 960).
    // So the right edge is 540 + 2 * 192 = 924, the top 960 - 1.5 * 192 = 672 and the bottom 960 -
    // 0.5 * 192 = 864.
    const Vec2 screen[] = {{540, 672}, {924, 672}, {924, 864}, {540, 864}};
    const Vec2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const char* corner[] = {"top-left", "top-right", "bottom-right", "bottom-left"};
    for (size_t i = 0; i < 4; ++i) {
        ExpectNear(mesh.vertices[i].position, screen[i], corner[i]);
        ExpectNear(mesh.vertices[i].uv, uv[i], corner[i]);
        EXPECT_EQ(mesh.vertices[i].colour, sprite.colour) << corner[i];
    }
}

TEST(SpriteMesh, PivotRotationAndScalePlaceTheCorners) {
    struct Case {
        const char* name;
        // A fraction of the size, counted from the lower-left corner, naming the point that sits
        // at the sprite's position and about which it turns. With (0, 0) the top-left corner lands
        // one height above the position, at (10, 21).
        Vec2 pivot;
        float degrees;
        // Applied before the rotation. In the row with both, 2x1 scaled by (2, 3) becomes 4x3 with
        // its top-left at (-2, 1.5) from the pivot; a quarter turn takes that to (-1.5, -2), which
        // lands at (8.5, 18).
        Vec2 scale;
        Vec2 topLeft;       // where the sprite's own top-left corner lands (y up, no camera)
        Vec2 bottomRight;
    };
    // A 2x1 sprite placed at (10, 20).
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, 0.0f, {1, 1}, {9, 20.5f}, {11, 19.5f}},
        {"lower-left pivot", {0, 0}, 0.0f, {1, 1}, {10, 21}, {12, 20}},
        {"quarter turn counter-clockwise", {0.5f, 0.5f}, 90.0f, {1, 1}, {9.5f, 19}, {10.5f, 21}},
        {"half turn", {0.5f, 0.5f}, 180.0f, {1, 1}, {11, 19.5f}, {9, 20.5f}},
        {"scaled before turning", {0.5f, 0.5f}, 90.0f, {2, 3}, {8.5f, 18}, {11.5f, 22}},
        {"mirrored", {0.5f, 0.5f}, 0.0f, {-1, 1}, {11, 20.5f}, {9, 19.5f}},
    };
    for (const Case& c : cases) {
        Sprite sprite;
        sprite.size = {2, 1};
        sprite.pivot = c.pivot;
        sprite.position = {10, 20};
        sprite.rotationDegrees = c.degrees;
        sprite.scale = c.scale;
        Mesh mesh;
        SpriteMesh::AppendSimple(mesh, Affine2{}, sprite);
        // Vertex 0 remains the sprite's own top-left wherever it ends up: in the mirrored case it
        // lies on the right, at x = 11.
        ExpectNear(mesh.vertices[0].position, c.topLeft, std::string(c.name) + ", top-left");
        ExpectNear(mesh.vertices[2].position, c.bottomRight, std::string(c.name) + ", bottom-right");
    }
}

TEST(SpriteMesh, CanvasMapPutsUiRectanglesInScreenPixels) {
    Sprite panel;
    panel.size = {100, 50};
    panel.pivot = {0, 1};          // position names the top-left corner
    panel.position = {10, 90};     // canvas units, y up from the screen's bottom
    Mesh mesh;
    // A screen 200 pixels high with 2 pixels per canvas unit. The top edge at 90 becomes 200 - 2 *
    // 90 = 20; the bottom edge at 90 - 50 = 40 becomes 200 - 2 * 40 = 120.
    SpriteMesh::AppendSimple(mesh, Affine2::ScreenFromCanvas(200.0f, 2.0f), panel);
    ExpectNear(mesh.vertices[0].position, {20, 20}, "top-left");
    ExpectNear(mesh.vertices[2].position, {220, 120}, "bottom-right");
    ExpectNear(mesh.vertices[0].uv, {0, 0}, "top-left uv");
}

TEST(SpriteMesh, AppendingKeepsIndicesPointingAtTheirOwnVertices) {
    Mesh mesh;
    Sprite sprite;
    SpriteMesh::AppendSimple(mesh, Affine2{}, sprite);
    SpriteMesh::AppendSliced(mesh, Affine2{}, sprite, NineSlice{1, 1, 1, 1, {4, 4}, 0.1f});
    SpriteMesh::AppendFilled(mesh, Affine2{}, sprite, ImageFill{});
    EXPECT_EQ(mesh.indices.size() % 3, 0u);
    // The first sprite owns six indices and vertices 0 to 3. A builder that forgot to add the
    // vertices already in the mesh would bring 0 back here.
    EXPECT_EQ(*std::min_element(mesh.indices.begin() + 6, mesh.indices.end()), 4) << "second sprite starts after the first";
    // The largest index has to reach the last vertex, so the final shape refers to its own
    // vertices and none past the end.
    EXPECT_EQ(*std::max_element(mesh.indices.begin(), mesh.indices.end()), static_cast<int>(mesh.vertices.size()) - 1);
}

// The grid lines of a 9-slice mesh along one axis, from its 16 vertices (row-major, 4 per row).
std::vector<float> GridColumns(const Mesh& mesh) {
    return {mesh.vertices[0].position.x, mesh.vertices[1].position.x, mesh.vertices[2].position.x,
            mesh.vertices[3].position.x};
}
std::vector<float> GridRows(const Mesh& mesh) {
    return {mesh.vertices[0].position.y, mesh.vertices[4].position.y, mesh.vertices[8].position.y,
            mesh.vertices[12].position.y};
}

TEST(SpriteMesh, NineSliceKeepsTheCornersUnscaled) {
    struct Case {
        const char* name;
        Vec2 size;
        // Sprite units covered by one border texel: at 2, the 16-texel left border is 32 units
        // wide.
        float unitsPerPixel;
        std::vector<float> columns;   // x of the four grid lines, lower-left pivot at 0
        std::vector<float> rows;      // y of the four grid lines, bottom to top
    };
    // Texture 64x64, borders left 16, right 8, top 12, bottom 4.
    const Case cases[] = {
        {"small panel", {100, 60}, 1.0f, {0, 16, 92, 100}, {0, 4, 48, 60}},
        {"large panel", {400, 300}, 1.0f, {0, 16, 392, 400}, {0, 4, 288, 300}},
        {"borders drawn at twice their texels", {400, 300}, 2.0f, {0, 32, 384, 400}, {0, 8, 276, 300}},
        {"narrower than its borders: shrunk evenly", {12, 8}, 1.0f, {0, 8, 8, 12}, {0, 2, 2, 8}},
    };
    // The inner lines are the borders measured from each side: for the small panel 16 and 100 - 8
    // = 92, then 4 and 60 - 12 = 48. When the borders do not fit, both shrink by one factor: 16 +
    // 8 = 24 in a width of 12 gives 0.5, so they become 8 and 4 and the two inner lines meet at 8.
    for (const Case& c : cases) {
        Sprite sprite;
        sprite.size = c.size;
        sprite.pivot = {0, 0};
        Mesh mesh;
        SpriteMesh::AppendSliced(mesh, Affine2{}, sprite, NineSlice{16, 8, 12, 4, {64, 64}, c.unitsPerPixel});
        ASSERT_EQ(mesh.vertices.size(), 16u) << c.name;
        // Nine cells of two triangles each: 9 * 6 = 54. The shrunken panel keeps this count too,
        // its middle cells merely having no width or height.
        ASSERT_EQ(mesh.indices.size(), 54u) << c.name;
        const std::vector<float> columns = GridColumns(mesh);
        const std::vector<float> rows = GridRows(mesh);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(columns[i], c.columns[i], EPSILON) << c.name << ", column " << i;
            EXPECT_NEAR(rows[i], c.rows[i], EPSILON) << c.name << ", row " << i;
        }
        // Looser than EPSILON because the largest panel has an area of 120000, where neighbouring
        // floats are already about 0.008 apart.
        EXPECT_NEAR(MeshArea(mesh), c.size.x * c.size.y, 0.01f) << c.name << ": the cells tile the panel";
        // The texture's borders map to the same texels whatever the panel's size.
        EXPECT_NEAR(mesh.vertices[1].uv.x, 16.0f / 64.0f, EPSILON) << c.name;
        EXPECT_NEAR(mesh.vertices[2].uv.x, 1.0f - 8.0f / 64.0f, EPSILON) << c.name;
        // Rows run upwards while v runs down, so the lowest inner line has the larger v: 1 - 4/64
        // = 0.9375 for the bottom border against 12/64 = 0.1875 for the top one.
        EXPECT_NEAR(mesh.vertices[4].uv.y, 1.0f - 4.0f / 64.0f, EPSILON) << c.name << ": bottom border";
        EXPECT_NEAR(mesh.vertices[8].uv.y, 12.0f / 64.0f, EPSILON) << c.name << ": top border";
    }
}

TEST(SpriteMesh, NineSliceDrawsBorderTexelsAtTheirSize) {
    // 8x8 texture: a 2-texel red frame around blue.
    Engine::Image texels = Engine::Image::Filled(8, 8, {255, 0, 0, 255});
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) texels.SetPixel(x, y, {0, 0, 255, 255});
    }
    auto renderer = RenderTest::MakeHeadless(200, 100);
    ASSERT_TRUE(renderer);
    const Engine::TextureId texture = renderer->CreateTexture(8, 8, texels.pixels.data());
    Sprite panel;
    panel.size = {200, 100};
    panel.pivot = {0, 0};
    Mesh mesh;
    // The canvas height equals the surface's and the scale is left at its default, so one canvas
    // unit is one pixel and the panel covers the whole surface.
    SpriteMesh::AppendSliced(mesh, Affine2::ScreenFromCanvas(100.0f), panel, NineSlice{2, 2, 2, 2, {8, 8}, 5.0f});
    renderer->BeginFrame({0, 0, 0, 1});
    renderer->DrawMesh(texture, mesh);
    renderer->EndFrame();
    const Engine::Image frame = renderer->ReadPixels();
    // Borders are 2 texels * 5 = 10 pixels on every side.
    EXPECT_TRUE(RenderTest::PixelNear(frame, 5, 50, {255, 0, 0, 255})) << "left border";
    // The right border covers columns 190 to 199, so 194 is near its middle, as 5 is in the left
    // one.
    EXPECT_TRUE(RenderTest::PixelNear(frame, 194, 50, {255, 0, 0, 255})) << "right border";
    EXPECT_TRUE(RenderTest::PixelNear(frame, 100, 5, {255, 0, 0, 255})) << "top border";
    EXPECT_TRUE(RenderTest::PixelNear(frame, 14, 50, {0, 0, 255, 255})) << "just inside the left border";
    EXPECT_TRUE(RenderTest::PixelNear(frame, 100, 85, {0, 0, 255, 255})) << "just inside the bottom border";
}

TEST(SpriteMesh, LinearFillsCropTheQuadAndItsTexture) {
    struct Case {
        const char* name;
        ImageFill fill;
        Engine::Rect positions;   // y up, the sprite spans -50..50 both ways
        Engine::Rect uvs;
    };
    // The filled strip touches its origin side. From the right, 0.3 of 100 is 30 units, starting
    // at 50 - 30 = 20, with u from 0.7 to 1. From the bottom, the lowest quarter takes v from 0.75
    // to 1, because v runs down.
    const Case cases[] = {
        {"horizontal from the left", {FillMethod::Horizontal, FillOrigin::Left, 0.3f}, {-50, -50, 30, 100}, {0, 0, 0.3f, 1}},
        {"horizontal from the right", {FillMethod::Horizontal, FillOrigin::Right, 0.3f}, {20, -50, 30, 100}, {0.7f, 0, 0.3f, 1}},
        {"vertical from the bottom", {FillMethod::Vertical, FillOrigin::Bottom, 0.25f}, {-50, -50, 100, 25}, {0, 0.75f, 1, 0.25f}},
        {"vertical from the top", {FillMethod::Vertical, FillOrigin::Top, 0.25f}, {-50, 25, 100, 25}, {0, 0, 1, 0.25f}},
        {"amount above one is full", {FillMethod::Horizontal, FillOrigin::Left, 1.7f}, {-50, -50, 100, 100}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        Sprite sprite;
        sprite.size = {100, 100};
        Mesh mesh;
        SpriteMesh::AppendFilled(mesh, Affine2{}, sprite, c.fill);
        // A linear fill stays a single quad. Positions and texture coordinates are cut by the same
        // fraction, so the picture is cropped and not squeezed.
        ASSERT_EQ(mesh.vertices.size(), 4u) << c.name;
        ExpectRectNear(Bounds(mesh, false), c.positions, std::string(c.name) + ", positions");
        ExpectRectNear(Bounds(mesh, true), c.uvs, std::string(c.name) + ", texture");
    }
}

TEST(SpriteMesh, RadialFillSweepsClockwiseFromTheTop) {
    struct Case {
        const char* name;
        Vec2 size;
        ImageFill fill;
        // Share of the sprite's area that must be covered. It equals the amount only for the
        // angles chosen here: the sweep is by angle, so an amount of 1/16 on the 100x100 square
        // would cover about 518 units and not 625.
        float areaFraction;
        Engine::Rect bounds;   // of the filled part, y up, sprite centred on the origin
    };
    // An eighth ends exactly at the top-right corner and has the same bounding box as a quarter;
    // only the area, 1250 against 2500, tells them apart. NaN has its own row because ordinary
    // comparisons with it are false, so a plain clamp can let it through. The trailing false in
    // one row reverses the sweep.
    const Case cases[] = {
        {"nothing at 0", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.0f}, 0.0f, {}},
        {"nothing for NaN", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, std::nanf("")}, 0.0f, {}},
        {"an eighth up to the corner", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.125f}, 0.125f, {0, 0, 50, 50}},
        {"quarter: the top-right quadrant", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.25f}, 0.25f, {0, 0, 50, 50}},
        {"half: the right half", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.5f}, 0.5f, {0, -50, 50, 100}},
        {"three quarters", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.75f}, 0.75f, {-50, -50, 100, 100}},
        {"full circle", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, 1.0f}, 1.0f, {-50, -50, 100, 100}},
        {"half of a wide rectangle", {200, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.5f}, 0.5f, {0, -50, 100, 100}},
        {"quarter counter-clockwise: top-left", {100, 100}, {FillMethod::Radial360, FillOrigin::Top, 0.25f, false}, 0.25f, {-50, 0, 50, 50}},
        {"quarter from the right: bottom-right", {100, 100}, {FillMethod::Radial360, FillOrigin::Right, 0.25f}, 0.25f, {0, -50, 50, 50}},
        {"quarter from the left: top-left", {100, 100}, {FillMethod::Radial360, FillOrigin::Left, 0.25f}, 0.25f, {-50, 0, 50, 50}},
    };
    for (const Case& c : cases) {
        Sprite sprite;
        sprite.size = c.size;
        Mesh mesh;
        SpriteMesh::AppendFilled(mesh, Affine2{}, sprite, c.fill);
        EXPECT_NEAR(MeshArea(mesh), c.areaFraction * c.size.x * c.size.y, 0.5f) << c.name;
        // Bounds has no result for an empty mesh, so these rows check for emptiness and skip the
        // rest.
        if (c.areaFraction == 0.0f) {
            EXPECT_TRUE(mesh.IsEmpty()) << c.name;
            continue;
        }
        ExpectRectNear(Bounds(mesh, false), c.bounds, c.name);
        for (const Engine::Vertex& v : mesh.vertices) {
            // The uv a vertex would have in the uncut sprite: on a 100x100 sprite, (50, 50) gives
            // u = 1 and v = 0, the top-right corner. Points made along the cut must follow the
            // same rule, or the picture would bend as the gauge moves.
            const Vec2 expectedUv{(v.position.x + c.size.x * 0.5f) / c.size.x, (c.size.y * 0.5f - v.position.y) / c.size.y};
            ExpectNear(v.uv, expectedUv, std::string(c.name) + ": texture follows position");
        }
    }
}

TEST(SpriteMesh, RadialQuarterFillDrawsTheTopRightQuadrantOnScreen) {
    auto renderer = RenderTest::MakeHeadless(100, 100);
    ASSERT_TRUE(renderer);
    Sprite gauge;
    gauge.size = {100, 100};
    // Centres the sprite on the surface so that it covers it all. The quadrant above and right of
    // the centre becomes columns 50 to 99 and rows 0 to 49, since screen y runs down.
    gauge.position = {50, 50};
    gauge.colour = {1, 0, 0, 1};
    Mesh mesh;
    SpriteMesh::AppendFilled(mesh, Affine2::ScreenFromCanvas(100.0f), gauge,
                             {FillMethod::Radial360, FillOrigin::Top, 0.25f});
    renderer->BeginFrame({0, 0, 0, 1});
    renderer->DrawMesh({}, mesh);
    renderer->EndFrame();
    const Engine::Image frame = renderer->ReadPixels();
    // One point in the middle of each quadrant, 25 pixels from the cuts, so edge pixels play no
    // part.
    EXPECT_TRUE(RenderTest::PixelNear(frame, 75, 25, {255, 0, 0, 255})) << "top-right";
    EXPECT_TRUE(RenderTest::PixelNear(frame, 25, 25, {0, 0, 0, 255})) << "top-left";
    EXPECT_TRUE(RenderTest::PixelNear(frame, 75, 75, {0, 0, 0, 255})) << "bottom-right";
    EXPECT_TRUE(RenderTest::PixelNear(frame, 25, 75, {0, 0, 0, 255})) << "bottom-left";
}

}  // namespace
