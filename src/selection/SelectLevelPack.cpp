// The pack grid: buttons built from the progress records and the level groups.
#include "selection/SelectLevelPack.h"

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
#include "profile/ProgressRecords.h"
#include "selection/ShownMode.h"
#include "ui_state/GameManager.h"

#include <algorithm>

namespace {

// Builds the pack grid of the current mode and opens a pack's level grid when one is chosen. Start
// settles the mode, names it in the title, then makes one button for each pack that also has a
// level group. The group supplies the name and colours, while the progress records decide between
// the locked and unlocked face and the completed mark. LoadLevel hands the chosen pack to the next
// scene through LevelNavigation.
constexpr int STARS_PER_LEVEL = 3;
// The statistics panel of the scene; found only while it shows.
constexpr const char* STATISTICS_PANEL = "StatisticsPanel";
// The grid's title names the mode it shows; a grid opened without a mode shows standard packs.
constexpr const char* STANDARD_TITLE_ID = "Standard mode packs";
constexpr const char* ROTATION_TITLE_ID = "Rotation mode packs";

// The named direct child of a pack button, or null with a log line naming the template.
Engine::GameObject* ButtonPart(Engine::GameObject& button, const char* name, const std::string& prefab) {
    // A missing part is logged but does not stop the button; callers must accept null, as the two
    // helpers below do.
    Engine::GameObject* part = button.FindChild(name);
    if (!part) Engine::Log::Write("resources/" + prefab + ".json: the pack button has no child \"" + name + "\"");
    return part;
}

void SetActiveIfPresent(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void TintImage(Engine::GameObject* object, Engine::Color color) {
    if (!object) return;
    if (auto* image = object->GetComponent<Engine::UiImage>()) image->color = color;
}

}  // namespace

void SelectLevelPack::Start() {
    // Runs before the rest because the title, the number of packs and the progress records all
    // depend on the mode.
    ShownMode::ChooseStandardModeWhenNone();
    ShowModeTitle();
    FillGrid();
}

void SelectLevelPack::ShowModeTitle() {
    Engine::GameObject* title = GetWorld().Find("Title");
    // A missing "Title" and one without a localized text both give null here and share the log
    // line below.
    auto* label = title ? title->GetComponent<MultiLanguage::MultiLanguageText>() : nullptr;
    if (!label) {
        Engine::Log::Write("SelectLevelPack: the scene has no localized \"Title\"; the mode is not named");
        return;
    }
    // Any mode other than rotation gets the standard title.
    const bool rotation = LevelNavigation::levelMode == LevelNavigation::ROTATION_MODE;
    label->SetTranslateId(rotation ? ROTATION_TITLE_ID : STANDARD_TITLE_ID);
}

void SelectLevelPack::OnEnable() {
    // Captures this without a Ref, so OnDisable must remove the listener before the component goes
    // away.
    _backSubscription = UITemplate::GameManager::SpecificLastState.Subscribe([this] { GameManagerOnSpecificLastState(); });
}

void SelectLevelPack::OnDisable() {
    UITemplate::GameManager::SpecificLastState.Unsubscribe(_backSubscription);
    _backSubscription = 0;
}

int SelectLevelPack::ShownPacks(int groups) const {
    const int packs = LevelNavigation::currentMode_maxPacks;
    // Each pack needs a group for its name and colours. With 8 packs and 6 groups, 6 are shown and
    // the gap is logged; with 6 packs and 8 groups, 6 are shown and nothing is logged.
    if (groups >= packs) return packs;
    Engine::Log::Write("SelectLevelPack: mode " + LevelNavigation::levelMode + " has " + std::to_string(packs) +
                       " packs but \"Managers\" lists " + std::to_string(groups) + " level groups; showing packs 1 to " +
                       std::to_string(groups));
    // An empty group list gives 0, so the grid gets no buttons.
    return std::max(groups, 0);
}

void SelectLevelPack::FillGrid() {
    Engine::GameObject* panel = GetWorld().Find("ButtonsPanel");
    if (!panel) {
        Engine::Log::Write("SelectLevelPack: the scene has no object named \"ButtonsPanel\"; no packs shown");
        return;
    }
    const std::vector<UITemplate::LevelGroup>& groups = UITemplate::GamePresets::Instance().Difficulties;
    const int shown = ShownPacks(static_cast<int>(groups.size()));
    // ShownPacks returns no more than the number of groups, which keeps this index in range.
    for (int i = 0; i < shown; ++i) MakePackButton(*panel, i, groups[static_cast<size_t>(i)]);
}

void SelectLevelPack::MakePackButton(Engine::GameObject& panel, int index, const UITemplate::LevelGroup& group) {
    const int pack = index + 1;
    Engine::GameObject* button = Engine::SceneLoader::InstantiateResource(GetWorld(), buttonPrefab.name, &panel);
    if (!button) return;
    button->SetName("Pack" + std::to_string(pack));

    Engine::GameObject* unlockedFace = ButtonPart(*button, "Unlocked", buttonPrefab.name);
    Engine::GameObject* lockedFace = ButtonPart(*button, "Locked", buttonPrefab.name);
    Engine::GameObject* completedMark = ButtonPart(*button, "PackCompleted", buttonPrefab.name);
    // Both faces are set explicitly, so the result does not depend on which one the template
    // leaves active.
    SetActiveIfPresent(unlockedFace, false);
    SetActiveIfPresent(lockedFace, true);
    TintImage(lockedFace, group.SecondColor);
    // The button's own image takes the main colour whether the pack is locked or not; only the
    // locked face uses the second colour.
    TintImage(button, group.MainColor);

    // Takes the zero-based index, so the button named Pack1 reads record 0. The record is fetched
    // before any choice between the two faces.
    const ProgressRecords::PackProgress progress =
        ProgressRecords::ReadOrCreatePack(Engine::PlayerPrefs::Store(), LevelNavigation::levelMode, index);
    if (progress.unlocked == 1) {
        SetActiveIfPresent(unlockedFace, true);
        // The star count is sought inside the unlocked face; if the face or this child is missing,
        // the count is skipped without a log line.
        if (Engine::GameObject* starsText = unlockedFace ? unlockedFace->FindChild("StarsCollectedText") : nullptr) {
            if (auto* text = starsText->GetComponent<Engine::Text>()) {
                // With 20 levels per pack, 12 collected stars read "12/60".
                text->text = std::to_string(progress.stars) + "/" +
                             std::to_string(LevelNavigation::currentMode_maxLevels * STARS_PER_LEVEL);
            }
        }
        SetActiveIfPresent(lockedFace, false);
    }
    // A locked pack, and any unlocked value other than 1, keeps the locked face set above.
    // Any other completed value leaves the mark as the template has it.
    if (progress.completed == 0) SetActiveIfPresent(completedMark, false);
    if (progress.completed == 1) SetActiveIfPresent(completedMark, true);

    // Done before the locked case returns below, so a locked pack shows its name too.
    if (Engine::GameObject* name = ButtonPart(*button, "PackName", buttonPrefab.name)) {
        if (auto* label = name->GetComponent<MultiLanguage::MultiLanguageText>()) label->SetTranslateId(group.LevelGroupName);
    }
    if (progress.unlocked != 1) {
        // A locked pack answers clicks through InvalidAction and never gets the listener that
        // opens its levels.
        if (auto* click = button->GetComponent<Engine::Button>()) InvalidAction::OnClick(*click);
        return;
    }
    if (auto* click = button->GetComponent<Engine::Button>()) {
        Engine::Ref<SelectLevelPack> self(this);
        // The listener carries the pack number, counted from 1, and checks through the Ref that
        // the grid still exists.
        click->onClick.AddListener([self, pack] {
            if (SelectLevelPack* grid = self.Get()) grid->LoadLevel(pack);
        });
    }
}

void SelectLevelPack::LoadLevel(int level) {
    // The argument is a pack number despite its name. It is stored before the load because
    // SelectLevel reads currentPack in its Start.
    LevelNavigation::currentPack = level;
    Engine::SceneManager::LoadScene("SelectLevel");
}

void SelectLevelPack::GameManagerOnSpecificLastState() {
    // The back action closes the statistics panel first (its switcher hides it); only with no
    // panel up does it leave the pack grid.
    if (GetWorld().Find(STATISTICS_PANEL)) return;
    // This is the puzzle controller, a different class from the UITemplate::GameManager whose
    // event calls this method. Without a live instance the grid stays and the log says why.
    if (GameManager::instance) {
        GameManager::instance->LoadHomeScene();
    } else {
        Engine::Log::Write("SelectLevelPack: no puzzle controller lives to load the home scene");
    }
}

void SelectLevelPack::Register(Engine::ComponentRegistry& registry) {
    // Only the button template is registered; the subscription id is runtime state that OnEnable
    // and OnDisable manage.
    registry.Register<SelectLevelPack>([](auto& t) { t.Field("buttonPrefab", &SelectLevelPack::buttonPrefab); });
}
