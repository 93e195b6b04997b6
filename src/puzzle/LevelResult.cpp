/*
 * Carries one attempt from its start to its result screen. Begin resets the counters, stamps the
 * scaled clock and instantiates the dialog hidden; Record later measures from that stamp and
 * writes the win for the level the LevelNavigation statics name; ShowDialog reveals the prepared
 * dialog. Begin therefore has to come first: without it Record would time from zero and ShowDialog
 * would find no dialog to open.
 */
#include "puzzle/LevelResult.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "puzzle/LevelCompletedDialog.h"
#include "puzzle/LevelNavigation.h"
#include "profile/GamePresets.h"
#include "profile/ProgressRecords.h"
#include "profile/Scores.h"

namespace {

// The level groups are the standard mode's packs, in order; rotation wins have no group.
constexpr const char* GROUPED_MODE = "LP";

}  // namespace

void LevelResult::Begin(Engine::World& world, Engine::GameObject* canvas, const Engine::PrefabRef& dialogPrefab) {
    SelectPlayedLevel();
    stars = 0;
    goalAchieved = false;
    _beganAt = Engine::Time::TimeSinceStart();
    // Cleared before the early return below, so an attempt without a canvas or prefab does not
    // keep pointing at the previous attempt's dialog.
    _dialog = nullptr;
    if (!canvas || dialogPrefab.Empty()) return;
    _dialog = Engine::SceneLoader::InstantiateResource(world, dialogPrefab.name, canvas);
    if (Engine::GameObject* dialog = _dialog.Get()) dialog->SetActive(false);
}

void LevelResult::SelectPlayedLevel() {
    UITemplate::GameScores& profile = UITemplate::Scores::Instance();
    // Packs count from 1 and groups from 0: pack 1 gives group 0, while pack 0 gives -1, which the
    // range check turns into the ungrouped case.
    const int group = LevelNavigation::currentPack - 1;
    const bool grouped = LevelNavigation::levelMode == GROUPED_MODE && group >= 0 &&
                         group < static_cast<int>(UITemplate::GamePresets::Instance().Difficulties.size());
    // A level outside every group is level 0 of the first: at or below any completed count, so
    // its result screen grants no star experience.
    profile.CurrentLevelGroupIndex = grouped ? group : 0;
    profile.CurrentLevelIndex = grouped ? LevelNavigation::currentLevel : 0;
}

void LevelResult::Record() const {
    // The progress entries are written for every mode; the returns below only keep ungrouped
    // levels out of the group statistics.
    ProgressRecords::RecordSolvedLevel(Engine::PlayerPrefs::Store(), LevelNavigation::levelMode,
                                       LevelNavigation::currentPack, LevelNavigation::currentLevel, stars,
                                       LevelNavigation::currentMode_maxLevels, LevelNavigation::currentMode_maxPacks);
    if (LevelNavigation::levelMode != GROUPED_MODE) return;
    const auto& groups = UITemplate::GamePresets::Instance().Difficulties;
    const int group = LevelNavigation::currentPack - 1;
    if (group < 0 || group >= static_cast<int>(groups.size())) return;
    // The difference is taken in double and narrowed afterwards, so a long session does not cost
    // the short solving time its precision.
    const float seconds = static_cast<float>(Engine::Time::TimeSinceStart() - _beganAt);
    groups[group].SetLevelCompleted(LevelNavigation::currentLevel, seconds);
}

void LevelResult::ShowDialog(int count) {
    Engine::GameObject* dialog = _dialog.Get();
    // An active dialog has already been opened, so a second call leaves the stars it shows
    // unchanged.
    if (!dialog || dialog->ActiveSelf()) return;
    if (Engine::RectTransform* rect = dialog->GetRectTransform()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    dialog->SetActive(true);
    if (auto* results = dialog->GetComponent<LevelCompletedDialog>()) results->ShowStars(count);
}
