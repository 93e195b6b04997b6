// The layout pass: rectangles and local positions from anchors, pivots, anchored positions,
// size deltas and offsets, nested rectangles, and the rectangles layout groups hand out.
#include "UiTestScene.h"

#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <optional>

namespace {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;
using UiTest::PixelCanvas;

// Loads small scenes from inline JSON, runs a frame and compares the result with literal numbers.
// The tests change fields on live components, call Frame(), and only then read LaidOutRect and
// LocalPosition, because the values they check come from the layout run in that frame. A rectangle
// is measured from the object's own pivot, while a local position is that pivot measured from the
// parent's pivot, so the two together pin an object down. Layout coordinates have y growing
// upwards; the points given to Tap count y down from the top of the screen.
constexpr float EPSILON = 0.01f;

// Uses EXPECT rather than ASSERT, so one wrong edge doesn't hide the others, and a table test goes
// on to its next case. The name is printed on failure, the only clue to which row of a table went
// wrong.
void ExpectRect(Rect actual, Rect expected, const std::string& name) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << name;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << name;
    EXPECT_NEAR(actual.width, expected.width, EPSILON) << name;
    EXPECT_NEAR(actual.height, expected.height, EPSILON) << name;
}

// Compares x and y only; z may hold anything without failing the test.
void ExpectPoint(Vec3 actual, Vec2 expected, const std::string& name) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << name;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << name;
}

// A 400 x 300 parent at the centre of a pixel canvas; the child under test is placed in it.
class RectLayout : public UiTest::UiScene {
protected:
    // Looks the child up by name on each call and dereferences the result unchecked, so
    // LoadParentWithChild() has to run first.
    Engine::RectTransform& Child() { return *Object("Child").GetRectTransform(); }
    void LoadParentWithChild() {
        // The grandchild hangs by its upper-right corner from the child's upper-right corner, so
        // its position follows the child's size as well as the child's place. The child's empty
        // rectTransform leaves its values to the tests.
        Load(PixelCanvas(R"({"name": "Parent", "rectTransform": {"sizeDelta": [400, 300]},
                             "children": [{"name": "Child", "rectTransform": {},
                                           "children": [{"name": "Grandchild", "rectTransform": {
                                               "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                               "sizeDelta": [20, 10]}}]}]})"));
    }
};

TEST_F(RectLayout, AnchorsPivotsAndOffsetsPlaceTheChildInItsParent) {
    // One row gives the inputs in the order they are assigned, then the two results. An empty
    // `offsets` means the offset setters aren't called at all.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        std::optional<std::pair<Vec2, Vec2>> offsets;  // offsetMin, offsetMax applied after the rest
        // With the pivot as origin, x is -pivot.x * width and y is -pivot.y * height: a 100 x 40
        // child with pivot (0.25, 0.75) gives (-25, -30).
        Rect rect;        // expected, own space
        Vec2 position;    // expected local position (pivot in the parent, parent pivot at 0)
    };
    // The parent spans -200..200 by -150..150 around its pivot. For the top strip, the width is
    // 400 - 20 = 380, and the pivot lies 5 below the top edge at 150 - 5 = 145. For the stretched
    // child with offsets, the edges run from (-200 + 10, -150 + 20) to (200 - 30, 150 - 40), which
    // is 360 x 240 with its centre at (-10, -10).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {}, {-50, -25, 100, 50}, {0, 0}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {}, {0, 0, 100, 50}, {-190, -130}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {}, {-100, -50, 100, 50}, {190, 130}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}, {-200, -150, 400, 300}, {0, 0}},
        {"stretched with offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{{10, 20}, {-30, -40}}},
         {-180, -120, 360, 240}, {-10, -10}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-20, 60}, {}, {-190, -60, 380, 60}, {0, 145}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 40}, {}, {-25, -30, 100, 40}, {0, 0}},
    };
    LoadParentWithChild();
    // All cases share one child, so each must assign all five fields; a field left out would carry
    // over from the case before.
    for (const Case& c : cases) {
        Engine::RectTransform& child = Child();
        child.anchorMin = c.anchorMin;
        child.anchorMax = c.anchorMax;
        child.pivot = c.pivot;
        child.anchoredPosition = c.anchoredPosition;
        child.sizeDelta = c.sizeDelta;
        // The setters come after anchors, pivot and sizeDelta because they move edges relative to
        // the anchors. Assigning sizeDelta or anchoredPosition afterwards would undo them.
        if (c.offsets) {
            child.SetOffsetMin(c.offsets->first);
            child.SetOffsetMax(c.offsets->second);
        }
        // The new values reach the rectangle and position through this frame's layout; reading
        // earlier would show the previous case.
        Frame();
        ExpectRect(child.LaidOutRect(), c.rect, c.name);
        ExpectPoint(child.LocalPosition(), c.position, c.name);
    }
}

TEST_F(RectLayout, NestedRectanglesGiveScreenPositionsThroughTheCanvas) {
    LoadParentWithChild();
    Engine::RectTransform& child = Child();
    // With anchors and pivot all at the lower-left corner, anchoredPosition is simply the distance
    // between the two lower-left corners.
    child.anchorMin = child.anchorMax = child.pivot = {0, 0};
    child.anchoredPosition = {10, 20};
    child.sizeDelta = {100, 50};
    Frame();
    // The canvas root sits at the screen centre in pixels (y up): (540, 960).
    ExpectPoint(Object("Canvas").GetTransform().Position(), {540, 960}, "canvas");
    // The parent's lower-left corner is at (540 - 200, 960 - 150) = (340, 810), and the child's
    // pivot is (10, 20) from it.
    ExpectPoint(child.Position(), {350, 830}, "child");
    Engine::RectTransform& grandchild = *Object("Grandchild").GetRectTransform();
    // The child's pivot is its lower-left corner, so its upper-right corner, where the grandchild
    // is anchored, is at its full size (100, 50). Adding that to the child's (350, 830) gives the
    // (450, 880) expected below.
    ExpectPoint(grandchild.LocalPosition(), {100, 50}, "grandchild local");
    ExpectPoint(grandchild.Position(), {450, 880}, "grandchild world");
    ExpectRect(grandchild.LaidOutRect(), {-20, -10, 20, 10}, "grandchild rect");
}

TEST_F(RectLayout, GridPlacesCellsByCornerAxisConstraintAndAlignment) {
    struct Case {
        const char* name;
        Engine::GridCorner corner;
        Engine::GridAxis axis;
        Engine::GridConstraint constraint;
        // Columns or rows, depending on the constraint. The Flexible case passes 1 and still
        // expects five columns, so the count must have no effect there.
        int count;
        Engine::TextAnchor alignment;
        int child;
        Vec2 position;  // expected local position of that child (cells are 100 x 50)
    };
    using Engine::GridAxis;
    using Engine::GridConstraint;
    using Engine::GridCorner;
    using Engine::TextAnchor;
    // The first cell's centre is at x = -300 + 5 + 50 = -245 and y = 200 - 7 - 25 = 168; a column
    // step is 100 + 10 and a row step 50 + 20. From the lower right, child 0 takes the fifth
    // column of the second row: -245 + 4 * 110 = 195 and 168 - 70 = 98. Centring shares out the
    // room left by the 540 x 120 block: half of 595 - 540 moves it 27.5 right, half of 393 - 120
    // moves it 136.5 down. Flexible fits five columns since six would need 650 of the 595
    // available.
    const Case cases[] = {
        {"first cell top left", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
         TextAnchor::UpperLeft, 0, {-245, 168}},
        {"second row", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
         TextAnchor::UpperLeft, 6, {-135, 98}},
        {"from the lower right", GridCorner::LowerRight, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
         TextAnchor::UpperLeft, 0, {195, 98}},
        {"from the lower right, second row", GridCorner::LowerRight, GridAxis::Horizontal,
         GridConstraint::FixedColumnCount, 5, TextAnchor::UpperLeft, 6, {85, 168}},
        {"columns first with two rows", GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 2,
         TextAnchor::UpperLeft, 3, {-135, 98}},
        {"block centred", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 5,
         TextAnchor::MiddleCenter, 0, {-217.5f, 31.5f}},
        {"flexible fits five columns", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 1,
         TextAnchor::UpperLeft, 5, {-245, 98}},
    };
    std::string children;
    // Seven cells fill a row of five and leave two over, so the table can check a second row that
    // is only partly filled.
    for (int i = 0; i < 7; ++i) {
        children += std::string(i ? "," : "") + R"({"name": "Cell)" + std::to_string(i) + R"(", "rectTransform": {}})";
    }
    Load(PixelCanvas(R"({"name": "Grid", "rectTransform": {"sizeDelta": [600, 400]},
                         "components": [{"component": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 20],
                                         "padding": {"left": 5, "top": 7}}],
                         "children": [)" + children + "]}"));
    auto* grid = Object("Grid").GetComponent<Engine::GridLayoutGroup>();
    // The grid is changed in place without reloading, so this also checks that a changed setting
    // takes effect on the next frame. Each row sets all five settings to keep the cases
    // independent.
    for (const Case& c : cases) {
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->childAlignment = c.alignment;
        Frame();
        // The temporary string lives until the end of this statement, long enough for the lookup
        // by its c_str().
        Engine::RectTransform& cell = *Object(("Cell" + std::to_string(c.child)).c_str()).GetRectTransform();
        ExpectPoint(cell.LocalPosition(), c.position, c.name);
        // The size comes from the grid's cellSize, as the cells' own rectTransform is empty; it
        // has to stay the same for every arrangement.
        ExpectRect(cell.LaidOutRect(), {-50, -25, 100, 50}, c.name);
    }
}

TEST_F(RectLayout, HorizontalGroupGivesPreferredSizesAndTheRestToFlexibleChildren) {
    // B alone has a flexible width, so it alone may grow. "Skipped" stands between B and C to show
    // that an ignored child takes neither width nor an extra gap.
    Load(PixelCanvas(R"({"name": "Row", "rectTransform": {"sizeDelta": [600, 100]},
        "components": [{"component": "HorizontalLayoutGroup", "spacing": 20,
                        "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10},
                        "childForceExpandWidth": false, "childForceExpandHeight": true}],
        "children": [
          {"name": "A", "rectTransform": {}, "components": [{"component": "LayoutElement", "preferredWidth": 100}]},
          {"name": "B", "rectTransform": {}, "components": [{"component": "LayoutElement", "preferredWidth": 100, "flexibleWidth": 1}]},
          {"name": "Skipped", "rectTransform": {"sizeDelta": [33, 33]}, "components": [{"component": "LayoutElement", "ignoreLayout": true}]},
          {"name": "C", "rectTransform": {}, "components": [{"component": "LayoutElement", "preferredWidth": 50}]}]})"));
    Frame();
    struct Expected {
        const char* name;
        float left;   // from the row's left edge
        float width;
    };
    // Padding and two gaps leave 600 - 20 - 40 = 540. The preferred widths take 250, and the
    // remaining 290 go to B: 100 + 290 = 390. B starts at 10 + 100 + 20 = 130 and C at 130 + 390 +
    // 20 = 540.
    for (const Expected& e : {Expected{"A", 10, 100}, Expected{"B", 130, 390}, Expected{"C", 540, 50}}) {
        const Engine::RectTransform& rect = *Object(e.name).GetRectTransform();
        EXPECT_NEAR(rect.LaidOutRect().width, e.width, EPSILON) << e.name;
        // The forced height expansion fills the row between its paddings: 100 - 10 - 10.
        EXPECT_NEAR(rect.LaidOutRect().height, 80, EPSILON) << e.name;
        // Taking off half the width turns the centre pivot into the left edge, and -300 is the
        // row's own left edge seen from its pivot.
        EXPECT_NEAR(rect.LocalPosition().x - e.width * 0.5f, -300 + e.left, EPSILON) << e.name;
    }
    EXPECT_NEAR(Object("Skipped").GetRectTransform()->LaidOutRect().width, 33, EPSILON) << "ignoreLayout keeps its own size";
}

TEST_F(RectLayout, ContentSizeFitterSizesAColumnToItsChildren) {
    // The column starts only 10 high, less than either child, so the expected height can only come
    // from the fitter.
    Load(PixelCanvas(R"({"name": "Column", "rectTransform": {"sizeDelta": [300, 10]},
        "components": [{"component": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 5, "bottom": 5},
                        "childControlHeight": true, "childForceExpandHeight": false},
                       {"component": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        "children": [
          {"name": "A", "rectTransform": {}, "components": [{"component": "LayoutElement", "preferredHeight": 40}]},
          {"name": "B", "rectTransform": {}, "components": [{"component": "LayoutElement", "preferredHeight": 60}]}]})"));
    Frame();
    // Top padding, A, one gap, B and bottom padding: 120 in all, replacing the 10 from the scene.
    EXPECT_NEAR(Object("Column").GetRectTransform()->LaidOutRect().height, 5 + 40 + 10 + 60 + 5, EPSILON);
    EXPECT_NEAR(Object("B").GetRectTransform()->LaidOutRect().height, 60, EPSILON);
}

// A landscape window: the canvas covers the portrait game area in the middle, hit tests find a
// button where it is drawn, and a background with CoverScreen spreads over the whole window.
TEST_F(RectLayout, ALandscapeWindowLaysTheCanvasOutInTheCentredGameArea) {
    Engine::Application::SetScreenSize(1920, 1080);  // game area 864 x 1080 from x = 528
    // Builds its own canvas instead of using PixelCanvas, because the case depends on the scaler's
    // Expand mode. The background takes no raycasts, so only the corner image can receive the
    // taps.
    Load(R"({"name": "EventSystem", "components": [{"component": "EventSystem"}]},
            {"name": "Canvas", "rectTransform": {}, "components": [{"component": "Canvas"},
              {"component": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
               "screenMatchMode": "Expand"}],
             "children": [
               {"name": "Background", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                "components": [{"component": "Image", "raycastTarget": false}, {"component": "CoverScreen"}]},
               {"name": "Corner", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                    "sizeDelta": [200, 200]},
                "components": [{"component": "Image"}, {"component": "PointerProbe", "label": "corner"}]}]})");
    Frame();
    // 1080 / 1920 = 0.5625 is smaller than 864 / 1080 = 0.8. Dividing the area by it gives a
    // canvas of 1536 x 1920 units, wider than the reference but never narrower.
    const float scale = 1080.0f / 1920.0f;  // Expand: the smaller of 864 / 1080 and 1080 / 1920
    ExpectRect(Object("Canvas").GetRectTransform()->LaidOutRect(), {-768, -960, 1536, 1920}, "canvas over the area");
    ExpectRect(Object("Background").GetRectTransform()->LaidOutRect(),
               {-960 / scale, -540 / scale, 1920 / scale, 1080 / scale}, "background over the window");
    // Bound by reference before the taps, so both counts below read the journal as it grows.
    const std::vector<std::string>& journal = UiTest::PointerProbe::Journal();
    // 50 units are 28.125 pixels, well inside the 200-unit button, which covers 112.5 pixels from
    // the area's upper-left corner.
    Tap({528 + 50 * scale, 50 * scale});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "corner.Click"), 1) << "drawn at the area's corner";
    Tap({50 * scale, 50 * scale});  // in the bar left of the game area: nothing there
    // The count runs over the whole journal, so it stays at the 1 from the first tap when the
    // second hits nothing.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "corner.Click"), 1) << "the bar holds no button";
    // The size is set through a static call and not on the scene, so the portrait size is put back
    // by hand. The checks above are EXPECTs, so a failed one doesn't skip this line.
    Engine::Application::SetScreenSize(1080, 1920);
}

}  // namespace
