// Large turned pictures: the triangles of a big quad that is neither horizontal nor vertical are
// cut into pieces with short edges that cover it exactly, while upright quads and small turned
// ones go through untouched. (The daily wheel's end-to-end pictures show the drawing itself.)
#include "platform/render/TriangleSplit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Engine::Vertex;

// A square of side `side` centred on (cx, cy), turned `degrees` counter-clockwise on screen,
// with uv 0..1 over it (uv (0, 0) at its top-left corner before turning).
std::vector<Vertex> TurnedSquare(float cx, float cy, float side, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    std::vector<Vertex> corners;
    for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}) {
        const float x = (u - 0.5f) * side;
        const float y = (v - 0.5f) * side;
        // Screen y grows downwards: counter-clockwise on screen is clockwise in these axes.
        corners.push_back({{cx + x * c + y * s, cy - x * s + y * c}, {1, 1, 1, 1}, {u, v}});
    }
    return corners;
}

constexpr int QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

TEST(TriangleSplit, OnlyLargeTurnedTrianglesAreCutAndEveryPieceIsShortEnough) {
    struct Case {
        const char* name;
        float side;
        float degrees;
        bool split;
    };
    const Case cases[] = {
        {"large upright", 900.0f, 0.0f, false},
        {"large quarter turn", 900.0f, 90.0f, false},
        {"small turned", 150.0f, 30.0f, false},
        {"large turned", 900.0f, 30.0f, true},
    };
    for (const Case& c : cases) {
        const std::vector<Vertex> square = TurnedSquare(500.0f, 500.0f, c.side, c.degrees);
        EXPECT_EQ(Engine::NeedsSplit(square.data(), QUAD_INDICES, 6), c.split) << c.name;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Engine::SplitTurnedTriangles(square.data(), 4, QUAD_INDICES, 6, vertices, indices);
        if (!c.split) {
            EXPECT_EQ(indices, std::vector<int>(std::begin(QUAD_INDICES), std::end(QUAD_INDICES))) << c.name;
            continue;
        }
        double area = 0.0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Engine::Vec2 a = vertices[indices[i]].position;
            const Engine::Vec2 b = vertices[indices[i + 1]].position;
            const Engine::Vec2 d = vertices[indices[i + 2]].position;
            for (const auto& [p, q] : {std::pair{a, b}, {b, d}, {d, a}}) {
                EXPECT_LE(std::hypot(p.x - q.x, p.y - q.y), Engine::MAX_TURNED_EDGE_PIXELS + 0.01f) << c.name;
            }
            area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2.0;
        }
        EXPECT_NEAR(area, c.side * c.side, 1.0) << c.name << ": the pieces cover the square exactly";
    }
}

}  // namespace
