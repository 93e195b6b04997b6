// Layout speed once glyphs are in the atlas: a 1,000-character rich text (goal: under
// 0.3 ms) and a screen's worth of 40 short labels (goal: well under 1 ms together).
#include "TextTestFonts.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Engine;

// Counted in code points after decoding, with the markup's own characters included, so it is
// neither the byte length nor the number of visible glyphs.
constexpr size_t RICH_TEXT_CHARACTERS = 1000;

// Sentences in the markup the game's messages use, repeated to exactly `characters`.
std::string RichText(size_t characters) {
    const std::string sentence =
        "Collect <color=#FFD627>Yellow</color> stars and <b>win</b> <quad name=[coin] size=40 width=1 /> coins, "
        "then <i>try</i> <size=48>again</size>! Größe, мир. ";
    std::u32string text;
    while (text.size() < characters) text += Utf8::Decode(sentence);
    // Cutting the decoded text rather than the UTF-8 bytes keeps letters such as ö and м whole.
    // The sentence has 154 characters, so seven copies give 1,078 and the cut to 1,000 lands
    // inside the last copy's quad tag.
    text.resize(characters);
    return Utf8::Encode(text);
}

struct Scene {
    // Must stay declared before `layout`, whose initialiser takes the atlas from it; members are
    // built in declaration order and destroyed in reverse.
    FontLibrary library;
    TextLayout layout{library.Atlas()};
    TextLayoutSettings settings;

    Scene() {
        settings.family = library.LoadFamily(TextTest::DejaVuPaths());
        settings.size = 40.0f;
        settings.width = 900.0f;
        settings.height = 1200.0f;
        settings.wrap = true;
        settings.horizontalAlignment = HorizontalAlignment::Center;
        settings.verticalAlignment = VerticalAlignment::Middle;
        settings.pixelsPerUnit = 0.75f;
    }
};

void RichTextThousandCharacters(benchmark::State& state) {
    Scene scene;
    const std::string text = RichText(RICH_TEXT_CHARACTERS);
    TextMesh mesh;
    scene.layout.Build(text, scene.settings, mesh);  // fills the atlas
    for (auto _ : state) {
        scene.layout.Build(text, scene.settings, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    // Makes the reported item rate characters per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * RICH_TEXT_CHARACTERS));
}
BENCHMARK(RichTextThousandCharacters)->Unit(benchmark::kMicrosecond);

void FortyShortLabels(benchmark::State& state) {
    Scene scene;
    scene.settings.wrap = false;
    std::vector<std::string> labels;
    const char* words[] = {"Play", "Level", "Settings", "Hint", "Stars", "Restart", "Next", "Home"};
    // The words repeat every eight labels but the number keeps each text different: "Play 1", then
    // "Play 9", up to "Home 40".
    for (int i = 0; i < 40; ++i) labels.push_back(std::string(words[i % 8]) + " " + std::to_string(i + 1));
    std::vector<TextMesh> meshes(labels.size());
    // Untimed first pass, so that the loop below doesn't pay for putting new glyphs in the atlas.
    for (size_t i = 0; i < labels.size(); ++i) scene.layout.Build(labels[i], scene.settings, meshes[i]);
    for (auto _ : state) {
        // One iteration lays out all 40 labels, so the reported time is for the whole set, not per
        // label.
        for (size_t i = 0; i < labels.size(); ++i) scene.layout.Build(labels[i], scene.settings, meshes[i]);
        benchmark::DoNotOptimize(meshes.data());
    }
}
BENCHMARK(FortyShortLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
