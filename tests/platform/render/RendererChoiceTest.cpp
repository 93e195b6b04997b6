// How the window's renderer is chosen: the player's choice first, else the GPU only when the
// machine has a DRM render node (a machine without one would draw through software GL).
#include "platform/render/RendererChoice.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Engine::ChooseRendererKind;
using Engine::HasRenderNode;
using Engine::RendererKind;

TEST(RendererChoice, ThePlayersChoiceWinsElseTheRenderNodeDecides) {
    struct Case {
        const char* name;
        std::optional<std::string_view> requested;
        bool hasRenderNode;
        RendererKind kind;
    };
    const Case cases[] = {
        {"no choice, a GPU", std::nullopt, true, RendererKind::Gpu},
        {"no choice, no GPU", std::nullopt, false, RendererKind::Software},
        {"gpu asked without a GPU (a driver the node test misses)", "gpu", false, RendererKind::Gpu},
        {"software asked beside a GPU", "software", true, RendererKind::Software},
        {"unknown word, a GPU", "vulkan", true, RendererKind::Gpu},
        {"unknown word, no GPU", "GPU", false, RendererKind::Software},
        {"empty, no GPU", "", false, RendererKind::Software},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseRendererKind(c.requested, c.hasRenderNode), c.kind) << c.name;
    }
}

class RenderNodeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::path(::testing::TempDir()) /
                  ("dri-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }
    void Add(const char* name) { std::ofstream(_folder / name) << ""; }

    std::filesystem::path _folder;
};

TEST_F(RenderNodeFolder, OnlyARenderDNumberIsARenderNode) {
    EXPECT_FALSE(HasRenderNode(_folder)) << "empty folder";
    Add("card0");  // a display card alone (a KMS-only device, a virtual display) draws no GL
    Add("renderD");
    Add("renderDx1");
    EXPECT_FALSE(HasRenderNode(_folder));
    Add("renderD128");
    EXPECT_TRUE(HasRenderNode(_folder));
}

TEST_F(RenderNodeFolder, AMissingFolderMeansNoGpu) { EXPECT_FALSE(HasRenderNode(_folder / "absent")); }

}  // namespace
