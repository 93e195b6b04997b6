// Rich-text speed: the output pass when a message changes (colour word, icon and link: goal under
// 20 us) and the check the Text makes at every layout pass while nothing changed (goal: well under
// 1 us, since every rich text on screen pays it twice a frame).
#include "localization/LocalizationComponents.h"
#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageTextPic.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string FIRST = "Collect ${Yellow} stars, pay [coin] 30 and read <a href=privacy>the rules</a> first.";
const std::string SECOND = "Tap [hint] for a hint, or ${Green} tiles and <a href=shop>the shop</a> for [coin] coins.";

std::filesystem::path ContentFolder() {
    const char* content = std::getenv("PATHWELL_CONTENT");
    return std::filesystem::path(content && *content ? content : PATHWELL_BUILD_CONTENT_DIR);
}

// One rich text with the shipped icons in English, awake in its own world.
struct Scene {
    Engine::MemoryPreferences prefs;
    Engine::World world;
    MultiLanguage::MultiLanguageTextPic* pic = nullptr;
    Engine::Text* text = nullptr;

    Scene() {
        Engine::Resources::SetContentRoot(ContentFolder());
        Engine::PlayerPrefs::Use(&prefs);
        Engine::RegisterUiComponents(Engine::ComponentRegistry::Instance());
        RegisterLocalizationComponents(Engine::ComponentRegistry::Instance());
        MultiLanguage::MultiLanguageManager::DetectLanguage();
        Engine::GameObject& label = world.CreateObject("Label", nullptr, true);
        label.SetActive(false);
        text = label.AddComponent<Engine::Text>();
        text->fontSize = 40;
        text->text = FIRST;
        pic = label.AddComponent<MultiLanguage::MultiLanguageTextPic>();
        pic->inspectorIconList = {{"[coin]", {"art/icon_coin.svg"}, {}, {1, 1}},
                                  {"[star]", {"art/star.svg"}, {}, {1, 1}},
                                  {"[hint]", {"art/icon_hint.svg"}, {}, {1, 1}}};
        label.SetActive(true);
    }
    ~Scene() {
        MultiLanguage::MultiLanguageManager::Reset();
        Engine::PlayerPrefs::Use(nullptr);
    }
};

void OutputPassOnChange(benchmark::State& state) {
    Scene scene;
    bool first = false;
    for (auto _ : state) {
        scene.text->text = first ? FIRST : SECOND;
        first = !first;
        benchmark::DoNotOptimize(scene.pic->GetOutputText().data());
    }
}
BENCHMARK(OutputPassOnChange)->Unit(benchmark::kMicrosecond);

void UnchangedTextCheck(benchmark::State& state) {
    Scene scene;
    scene.pic->GetOutputText();
    for (auto _ : state) benchmark::DoNotOptimize(scene.pic->LaidOutString().data());
}
BENCHMARK(UnchangedTextCheck)->Unit(benchmark::kNanosecond);

}  // namespace
