// The canvas scale factor for phone screens around the 1080 x 1920 reference, and what the
// layout pass makes of it (canvas size in units, the canvas object's local scale).
#include "UiTestScene.h"

#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace {

using Engine::CanvasScaler;
using Engine::ScaleMode;
using Engine::ScreenMatchMode;
using Engine::Vec2;

class CanvasScaling : public UiTest::UiScene {
protected:
    // Looks the component up on each call and dereferences it unchecked, so LoadCanvas() has to
    // run first.
    CanvasScaler& Scaler() { return *Object("Canvas").GetComponent<CanvasScaler>(); }
    void LoadCanvas() {
        Load(R"({"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"},
                 {"component": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]}]})");
    }
};

TEST_F(CanvasScaling, ScaleFactorFollowsScreenSizeModeAndMatch) {
    struct Case {
        const char* name;
        Vec2 screen;
        ScreenMatchMode mode;
        float match;
        float expected;
    };
    // For 1080 x 2160 the width ratio is 1080 / 1080 = 1 and the height ratio 2160 / 1920 = 1.125.
    // A match of m weighs them as 1^(1-m) * 1.125^m, so 0 gives 1, 1 gives 1.125 and 0.5 gives the
    // square root of 1.125. On the 1536 x 2048 tablet the width ratio, about 1.42, beats the
    // height ratio, about 1.07, so shrink takes the width.
    const Case cases[] = {
        {"reference screen", {1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {"taller screen, match width", {1080, 2160}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {"taller screen, match height", {1080, 2160}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.125f},
        // Halfway in log space: the geometric mean of the two ratios.
        {"taller screen, match half", {1080, 2160}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(1.125f)},
        {"taller screen, match 0.8", {1080, 2160}, ScreenMatchMode::MatchWidthOrHeight, 0.8f, std::pow(1.125f, 0.8f)},
        {"smaller phone", {720, 1280}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 720.0f / 1080.0f},
        {"larger phone", {1440, 2560}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1440.0f / 1080.0f},
        {"match out of range counts as 1", {1080, 2160}, ScreenMatchMode::MatchWidthOrHeight, 3.0f, 1.125f},
        {"expand takes the smaller ratio", {1080, 2160}, ScreenMatchMode::Expand, 0.5f, 1.0f},
        {"shrink takes the larger ratio", {1080, 2160}, ScreenMatchMode::Shrink, 0.5f, 1.125f},
        {"shrink on a wide tablet", {1536, 2048}, ScreenMatchMode::Shrink, 0.5f, 1536.0f / 1080.0f},
    };
    // One canvas serves all cases: ScaleFactorFor takes the screen as an argument, so no screen
    // change or frame is needed between them.
    LoadCanvas();
    for (const Case& c : cases) {
        Scaler().screenMatchMode = c.mode;
        Scaler().matchWidthOrHeight = c.match;
        EXPECT_NEAR(Scaler().ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.name;
    }
}

TEST_F(CanvasScaling, LayoutWritesTheFactorIntoTheCanvasScaleAndSize) {
    LoadCanvas();
    // Matching the height alone gives 2160 / 1920 = 1.125. The canvas then measures 1080 / 1.125 =
    // 960 by 2160 / 1.125 = 1920 units, which still fills the screen once scaled.
    Scaler().matchWidthOrHeight = 1.0f;
    Engine::Application::SetScreenSize(1080, 2160);
    Frame();
    const Engine::RectTransform& canvas = *Object("Canvas").GetRectTransform();
    EXPECT_NEAR(canvas.LocalScale().x, 1.125f, 1e-4f);
    EXPECT_NEAR(canvas.LaidOutRect().width, 960.0f, 1e-2f) << "1080 pixels at 1.125 pixels per unit";
    EXPECT_NEAR(canvas.LaidOutRect().height, 1920.0f, 1e-2f);
    // A constant factor ignores the screen.
    Scaler().uiScaleMode = ScaleMode::ConstantPixelSize;
    // The screen is still 1080 pixels wide, so at 2 pixels per unit the canvas is 540 units wide.
    Scaler().scaleFactor = 2.0f;
    Frame();
    EXPECT_NEAR(canvas.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(canvas.LaidOutRect().width, 540.0f, 1e-2f);
}

TEST_F(CanvasScaling, ImpossibleSettingsLogOnceAndScaleByOne) {
    TestSupport::LogGuard log;
    // Registered before the scaler is asked, because the message is logged during the first
    // ScaleFactor() call.
    log.Expect("no positive scale factor");
    LoadCanvas();
    // A reference width of 0 leaves no usable width ratio, so the scaler falls back to 1.
    Scaler().referenceResolution = {0, 1920};
    EXPECT_FLOAT_EQ(Scaler().ScaleFactor(), 1.0f);
    // The second call has the same bad settings; it must return 1 again without adding a line to
    // the log.
    EXPECT_FLOAT_EQ(Scaler().ScaleFactor(), 1.0f);
    size_t lines = 0;
    // The comparison yields a bool, which adds 1 for each line that holds the message and 0 for
    // the others.
    for (const std::string& line : log.Lines()) lines += line.find("no positive scale factor") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

}  // namespace
