// The Text component: four vertices per character of its string whatever the script or the
// markup, mesh modifiers that see and change the mesh, vertical truncation and best fit.
#include "UiTestScene.h"

#include "platform/ui/MeshModifier.h"
#include "platform/ui/Text.h"

namespace {

using UiTest::PixelCanvas;

// Moves every vertex 10 units right and remembers how many it saw.
class ShiftRight : public Engine::Component, public Engine::MeshModifier {
    ENGINE_COMPONENT(ShiftRight)
public:
    size_t seenVertices = 0;
    int calls = 0;
    void ModifyMesh(Engine::TextMesh& mesh) override {
        ++calls;
        // Overwritten on each call, so it holds the vertex count of the latest rebuild and not a
        // sum: 8 after "Hi", then 20 after "Hello".
        seenVertices = mesh.vertices.size();
        for (Engine::TextVertex& vertex : mesh.vertices) vertex.position.x += 10.0f;
    }
};

class TextComponent : public UiTest::UiScene {
protected:
    // Splices `fields` directly behind the component name, so it must be empty or start with a
    // comma, and `size` must be a JSON array. One frame is run before returning, so callers can
    // read a built mesh at once. The reference lasts only as long as the scene's "Label" object.
    Engine::Text& LoadText(const std::string& fields, const char* size = "[1000, 600]") {
        Load(PixelCanvas(R"({"name": "Label", "rectTransform": {"sizeDelta": )" + std::string(size) +
                         R"(}, "components": [{"component": "Text")" + fields + "}]}"));
        Frame();
        return *Object("Label").GetComponent<Engine::Text>();
    }
};

TEST_F(TextComponent, MeshHasFourVerticesPerCodePoint) {
    struct Case {
        const char* name;
        const char* text;
        size_t codePoints;
    };
    // Counts are code points, not bytes: "Größe und Straße" has 16 although ö and ß take two bytes
    // each in UTF-8. Markup characters count as well: 9 for "<b>Go</b>", 1 for the space and 22
    // for the coloured word give 32.
    const Case cases[] = {
        {"ascii", "Level 12", 8},
        {"german", "Größe und Straße", 16},
        {"russian", "Привет, мир", 11},
        {"markup counts too", "<b>Go</b> <color=red>now</color>", 32},
        {"line breaks", "one\ntwo\nthree", 13},
        {"empty", "", 0},
    };
    // Vertical overflow keeps lines from being truncated, which would lower the counts of the
    // multi-line case.
    Engine::Text& text = LoadText(R"(, "verticalOverflow": "Overflow")");
    for (const Case& c : cases) {
        text.text = c.text;
        Frame();
        EXPECT_EQ(text.Mesh().vertices.size(), 4 * c.codePoints) << c.name;
        EXPECT_EQ(text.Mesh().CharacterCount(), c.codePoints) << c.name;
    }
}

TEST_F(TextComponent, ModifierSeesEveryRebuildAndItsChangesAreDrawn) {
    Engine::ComponentRegistry::Instance().Register<ShiftRight>();
    Engine::Text& text = LoadText(R"(, "text": "Hi")");
    // Taken before the modifier exists, as the unshifted reference for the check below.
    const float plainLeft = text.Mesh().vertices[0].position.x;
    auto* modifier = Object("Label").AddComponent<ShiftRight>();
    // The string has not changed, so the rebuild that brings in the new modifier is requested
    // explicitly.
    text.SetVerticesDirty();
    Frame();
    EXPECT_EQ(modifier->calls, 1);
    EXPECT_EQ(modifier->seenVertices, 8u);
    // Exactly one shift of 10 shows that the modifier worked on freshly laid out positions.
    EXPECT_FLOAT_EQ(text.Mesh().vertices[0].position.x, plainLeft + 10.0f);
    Frame();
    EXPECT_EQ(modifier->calls, 1) << "an unchanged text is not rebuilt";
    text.text = "Hello";
    Frame();
    EXPECT_EQ(modifier->calls, 2);
    EXPECT_EQ(modifier->seenVertices, 20u);
}

TEST_F(TextComponent, TruncationDropsTheLinesBelowTheRectangle) {
    Engine::Text& text = LoadText(R"(, "text": "first\nsecond\nthird", "fontSize": 40)", "[600, 60]");
    EXPECT_EQ(text.Mesh().LineCount(), 1u);
    // Five letters plus the line break make 6 characters. The dropped lines leave no vertices
    // behind, unlike markup, which keeps its own.
    EXPECT_EQ(text.Mesh().vertices.size(), 4u * 6u) << "\"first\" and its line break";
    text.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    Frame();
    EXPECT_EQ(text.Mesh().LineCount(), 3u);
}

TEST_F(TextComponent, BestFitPicksTheLargestSizeThatFits) {
    Engine::Text& text =
        LoadText(R"(, "text": "A long caption", "bestFit": true, "bestFitMinSize": 10, "bestFitMaxSize": 120,
                    "horizontalOverflow": "Overflow")", "[300, 200]");
    const float chosen = text.BuiltFontSize();
    EXPECT_GT(chosen, 10.0f);
    EXPECT_LT(chosen, 120.0f);
    EXPECT_LE(text.Mesh().preferredSize.x, 300.5f);
    // Equal bounds leave the search a single size to choose. If 42 was chosen, both become 43, and
    // the caption must then be wider than the box, which proves that 42 was the largest whole size
    // that fits.
    text.bestFitMinSize = static_cast<int>(chosen) + 1;
    text.bestFitMaxSize = static_cast<int>(chosen) + 1;
    Frame();
    EXPECT_GT(text.Mesh().preferredSize.x, 300.5f) << "one unit more no longer fits";
}

// Sizes from a file are used within 1..MAX_FONT_SIZE: the largest int as the best-fit bound once
// overflowed the search, and a huge font size would be rasterised at billions of pixels.
TEST_F(TextComponent, SizesBeyondTheLargestFontSizeAreHeldToIt) {
    // A builtSize of 0 is no expected size: it marks the case whose result depends on the font and
    // is checked by range instead.
    const struct {
        const char* name;
        const char* fields;
        float builtSize;
    } cases[] = {
        {"best fit up to the largest int", R"(, "bestFit": true, "bestFitMinSize": 10, "bestFitMaxSize": 2147483647)", 0.0f},
        {"best fit between the largest ints",
         R"(, "bestFit": true, "bestFitMinSize": 2147483647, "bestFitMaxSize": 2147483647)", 1024.0f},
        {"best fit below zero", R"(, "bestFit": true, "bestFitMinSize": -2147483648, "bestFitMaxSize": -5)", 1.0f},
        {"a font size of the largest int", R"(, "fontSize": 2147483647)", 1024.0f},
        {"a negative font size", R"(, "fontSize": -40)", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads its own canvas and label, and LoadText finds the label by name, so the
        // objects of the previous case have to go first.
        world.DestroySceneObjects();
        Engine::Text& text = LoadText(std::string(R"(, "text": "Go", "verticalOverflow": "Overflow")") + c.fields, "[300, 200]");
        if (c.builtSize > 0.0f) {
            EXPECT_EQ(text.BuiltFontSize(), c.builtSize);
        } else {
            EXPECT_GT(text.BuiltFontSize(), 10.0f) << "the largest size that fits";
            EXPECT_LE(text.Mesh().preferredSize.x, 300.5f);
        }
        // Two characters of four vertices each: clamping the size, even to 1 or 1024, must not
        // lose any of the text.
        EXPECT_EQ(text.Mesh().vertices.size(), 8u);
    }
}

TEST_F(TextComponent, BestFitWithWrappingNeverBreaksAWordAcrossLines) {
    // A tall, narrow box: a large size would fit by breaking "Completado" into "Completad" / "o".
    Engine::Text& text =
        LoadText(R"(, "text": "Completado", "bestFit": true, "bestFitMinSize": 10, "bestFitMaxSize": 80)", "[240, 200]");
    EXPECT_EQ(text.Mesh().LineCount(), 1u) << "shrunk to " << text.BuiltFontSize() << " to keep the word whole";
    EXPECT_LE(text.Mesh().preferredSize.x, 240.5f);
    text.text = "Tiempo medio";
    Frame();
    EXPECT_EQ(text.Mesh().LineCount(), 2u) << "two whole words may go onto two lines";
    // Stops the test here if the line is missing, because lines[1] is read next.
    ASSERT_EQ(text.Mesh().lines.size(), 2u);
    // "Tiempo" takes characters 0 to 5 and the space is 6, so "medio" starts at 7.
    EXPECT_EQ(text.Mesh().lines[1].firstCharacter, 7u) << "the second line starts at \"medio\"";
}

TEST_F(TextComponent, UnknownFontFamilyFallsBackToDejaVuWithALogLine) {
    // Has to exist before LoadText, since the missing family is looked up and logged while the
    // text loads and builds.
    TestSupport::LogGuard log;
    log.Expect("Font family not found, using DejaVuSans: \"Nope\"");
    log.Allow("Font file could not be opened");
    log.Allow("Font family has no");
    Engine::Text& text = LoadText(R"(, "text": "ok", "font": "Nope")");
    // Two corners of the first character's quad differ, so it covers an area. A quad collapsed to
    // one point would draw nothing.
    EXPECT_NE(text.Mesh().vertices[0].position, text.Mesh().vertices[2].position) << "glyphs are drawn";
}

}  // namespace
