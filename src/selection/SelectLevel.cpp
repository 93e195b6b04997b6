// The level grid: header and buttons built from the progress records and the pack's level group.
#include "selection/SelectLevel.h"

#include "levels/LevelName.h"
#include "localization/MultiLanguageText.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePresets.h"
#include "puzzle/GameManager.h"
#include "puzzle/InvalidAction.h"
#include "puzzle/LevelNavigation.h"
#include "selection/LevelButtonScript.h"
#include "profile/ProgressKeys.h"
#include "profile/ProgressRecords.h"
#include "selection/ShownMode.h"
#include "ui_state/GameManager.h"

namespace {

// Builds the level grid of the current pack and handles level choices and the back action. Start
// settles the mode and pack, copies the pack's level group into _difficulty, then fills the header
// and the grid from it. Mode, pack and level count come from LevelNavigation's shared values, and
// progress comes from the PlayerPrefs store. Each button ends up either locked, with the
// InvalidAction click, or unlocked and leading to LoadLevel.
constexpr int STARS_PER_LEVEL = 3;
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void SelectLevel::Start() {
    // Has to come first, because the pack lookup, the header and the grid all read the values it
    // settles.
    ShownMode::ChooseFirstPackWhenNone();
    // Packs count from 1 and groups from 0, so pack 1 takes group 0.
    _difficulty = UITemplate::GamePresets::Instance().GroupAt(LevelNavigation::currentPack - 1);
    FillHeader();
    FillGrid();
}

void SelectLevel::OnEnable() {
    // The listener captures this directly, so the subscription must not outlive the component;
    // OnDisable ends it.
    _backSubscription = UITemplate::GameManager::SpecificLastState.Subscribe([this] { GameManagerOnSpecificLastState(); });
}

void SelectLevel::OnDisable() {
    UITemplate::GameManager::SpecificLastState.Unsubscribe(_backSubscription);
    _backSubscription = 0;
}

void SelectLevel::FillHeader() {
    if (auto* name = _currentDifficultyText.Get()) name->SetTranslateId(_difficulty.LevelGroupName);
    if (auto* collected = _completedLevelsText.Get()) {
        const int stars = Engine::PlayerPrefs::Store().GetInt(
            ProgressKeys::PackStarsKey(LevelNavigation::levelMode, LevelNavigation::currentPack));
        // The total assumes three stars for each level of the mode: 20 levels give "/60".
        collected->text = std::to_string(stars) + "/" + std::to_string(LevelNavigation::currentMode_maxLevels * STARS_PER_LEVEL);
    }
    if (auto* header = _levelsImage.Get()) header->color = _difficulty.MainColor;
    if (auto* background = _backgroundTint.Get()) background->color = _difficulty.MainColor.WithAlpha(background->color.a);
}

void SelectLevel::FillGrid() {
    Engine::GameObject* panel = GetWorld().Find("Buttons-Panel");
    if (!panel) {
        Engine::Log::Write("SelectLevel: the scene has no object named \"Buttons-Panel\"; no levels shown");
        return;
    }
    // A button that cannot be completed does not stop the loop; the levels after it are still
    // made.
    for (int i = 0; i < LevelNavigation::currentMode_maxLevels; ++i) MakeLevelButton(*panel, i);
}

void SelectLevel::MakeLevelButton(Engine::GameObject& panel, int index) {
    const int level = index + 1;
    Engine::GameObject* button = Engine::SceneLoader::InstantiateResource(GetWorld(), buttonPrefab.name, &panel);
    if (!button) return;
    button->SetName("Level" + std::to_string(level));
    auto* script = button->GetComponent<LevelButtonScript>();
    Engine::GameObject* unlockedPart = button->FindChild("LevelUnlocked");
    Engine::GameObject* lockImage = button->FindChild("LockImage");
    // The script and both children are checked together before use, so the code below can use them
    // without further null tests.
    if (!script || !unlockedPart || !lockImage) {
        Engine::Log::Write("resources/" + buttonPrefab.name +
                           ".json: a level button needs a LevelButtonScript and the children \"LevelUnlocked\" and \"LockImage\"");
        return;
    }
    if (auto* lock = lockImage->GetComponent<Engine::UiImage>()) lock->color = _difficulty.MainColor;
    // Hidden before the label search below, so that a text inside this part is not taken for the
    // number.
    unlockedPart->SetActive(false);

    Engine::Preferences& store = Engine::PlayerPrefs::Store();
    const std::string& mode = LevelNavigation::levelMode;
    const int pack = LevelNavigation::currentPack;
    // Takes the zero-based index, while IsLevelSolved below takes the level number: the third
    // button passes 2 here and 3 there.
    const ProgressRecords::LevelProgress progress = ProgressRecords::ReadOrCreateLevel(store, mode, pack, index);

    // The number label is the first text among the children still active.
    auto* label = button->GetComponentInChildren<Engine::Text>();
    if (label) label->text = std::to_string(level);
    auto* face = button->GetComponent<Engine::UiImage>();
    // Only the value 1 counts as unlocked; any other value gives the locked look.
    if (progress.unlocked != 1) {
        if (face) face->color = _difficulty.SecondColor;
        if (label) label->color = WHITE;
        script->SetCompleted(false);
        // A locked button gets this click behaviour in place of the LoadLevel listener, which is
        // added only past the return below.
        if (auto* click = button->GetComponent<Engine::Button>()) InvalidAction::OnClick(*click);
        return;
    }
    lockImage->SetActive(false);
    if (face) face->color = WHITE;
    if (label) label->color = _difficulty.MainColor;
    // Shown again only now that the label has been found.
    unlockedPart->SetActive(true);
    script->SetStars(progress.stars);
    script->SetCompleted(ProgressRecords::IsLevelSolved(store, mode, pack, level, LevelNavigation::currentMode_maxLevels));
    if (auto* click = button->GetComponent<Engine::Button>()) {
        Engine::Ref<SelectLevel> self(this);
        // The level number is copied into the listener, and the Ref lets a late click notice that
        // the grid is gone.
        click->onClick.AddListener([self, level] {
            if (SelectLevel* grid = self.Get()) grid->LoadLevel(level);
        });
    }
}

void SelectLevel::LoadLevel(int level) {
    // Set before the load is requested, so the level scene can rely on it.
    LevelNavigation::currentLevel = level;
    Engine::SceneManager::LoadScene(Levels::FormatLevelName({LevelNavigation::levelMode, LevelNavigation::currentPack, level}));
}

void SelectLevel::GameManagerOnSpecificLastState() {
    // The unqualified GameManager is the puzzle controller, not UITemplate::GameManager, whose
    // event leads here. It may be absent, hence the null test.
    if (GameManager::instance) {
        GameManager::instance->LoadSelectLevelPackScene();
    } else {
        Engine::Log::Write("SelectLevel: no puzzle controller lives to load the pack grid");
    }
}

void SelectLevel::Register(Engine::ComponentRegistry& registry) {
    // _difficulty is not registered, since Start overwrites it from the presets.
    registry.Register<SelectLevel>([](auto& t) {
        t.Field("buttonPrefab", &SelectLevel::buttonPrefab)
            .Field("_currentDifficultyText", &SelectLevel::_currentDifficultyText)
            .Field("_completedLevelsText", &SelectLevel::_completedLevelsText)
            .Field("_levelsImage", &SelectLevel::_levelsImage)
            .Field("_backgroundTint", &SelectLevel::_backgroundTint);
    });
}
