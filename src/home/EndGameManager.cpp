// The end-game screen's opening, its score gauges and its share routine.
#include "home/EndGameManager.h"

#include "audio/SoundManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/app/ScreenCapture.h"
#include "platform/app/ShareSheet.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "profile/Scores.h"
#include "puzzle/LevelNavigation.h"
#include "services/Utilities.h"
#include "social/ScoreReporter.h"
#include "ui_state/GameEvents.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace UITemplate {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetFill(const Engine::Ref<Engine::UiImage>& gauge, float amount) {
    if (Engine::UiImage* image = gauge.Get()) image->fillAmount = amount;
}

void SetNumber(const Engine::Ref<Engine::Text>& label, int number) {
    if (Engine::Text* text = label.Get()) text->text = std::to_string(number);
}

// Appending an empty name leaves a trailing separator on the folder, so "/data/screenshot.png" is
// shown as "/data/" above "screenshot.png".
std::string ShownPath(const std::filesystem::path& picture) {
    return (picture.parent_path() / "").string() + "\n" + picture.filename().string();
}

// Works on its own copy of the text and returns it unchanged when the placeholder does not occur;
// later occurrences are left alone.
std::string ReplaceFirst(std::string text, std::string_view placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

// The constant exists for its initialiser, which adds the hook during static initialisation. Score
// is static and outlives any one screen, so a reset has to clear it explicitly.
const bool registered = Engine::ResetHooks::Add("end-game score", [] { EndGameManager::Score = 0; });

}  // namespace

// The last pack of the mode being played, not a fixed pack number: a mode with two packs is
// finished at the end of its second one.
bool EndGameManager::IsGameFinished() {
    // The test for at least 1 keeps a pack and a pack count that are both 0 from matching as
    // finished. With 2 packs of 20 levels, pack 2 level 20 is finished, while pack 1 level 20 is
    // not.
    return LevelNavigation::currentPack >= 1 && LevelNavigation::currentPack == LevelNavigation::currentMode_maxPacks &&
           LevelNavigation::currentLevel >= LevelNavigation::currentMode_maxLevels;
}

// Sets the finished or unfinished look first, then works out the score, starts its display and
// saves. The share note is hidden each time, so one from an earlier visit does not linger.
void EndGameManager::OnEnable() {
    const bool finished = IsGameFinished();
    SetActive(_crazyGhost, finished);
    SetActive(_discouragedGhost, !finished);
    SetActive(_homeButton, finished);
    SetActive(_packagesButton, !finished);
    SetActive(_shareNote, false);
    if (MultiLanguage::MultiLanguageText* what = _finishedText.Get()) {
        what->SetTranslateId(finished ? GAME_FINISHED_ID : PACK_FINISHED_ID);
    }

    GameScores& profile = Scores::Instance();
    Score = ScoreReporter::ModeStars(Engine::PlayerPrefs::Store(), LevelNavigation::levelMode);
    // Must be set before ShowCircles, whose routine reads it to decide whether to replace the best
    // score. Equalling the old best does not count as a new one.
    profile.HasNewHighScore = Score > profile.BestScore;
    ShowCircles(Score);  // runs to its first wait: the best score is up to date before the save
    Scores::Save();
}

void EndGameManager::OnDisable() {
    _block = false;
    // The volume is touched only if this screen lowered it and the rise had not yet restored it.
    if (_musicLowered) SoundManager::SetMusicVolume(1.0f);
    _musicLowered = false;
}

void EndGameManager::ShowCircles(int currentScore) { StartCoroutine(ShowScore(currentScore)); }

// Everything up to the first wait sets up the screen at once; after it the gauge is scaled and
// then raised frame by frame. OnDisable may come at any wait, so _musicLowered has to match the
// volume at each of them.
Engine::Routine EndGameManager::ShowScore(int score) {
    GameScores& profile = Scores::Instance();
    if (profile.HasNewHighScore) profile.BestScore = Score;
    ScoreReporter::ReportAfterLevelWon(LevelNavigation::currentPack);
    SoundManager::SetMusicVolume(LOWERED_MUSIC_VOLUME);
    _musicLowered = true;
    SetActive(_scoreCircles, true);
    SetActive(_restartButton, false);
    SetActive(_shareButton, true);
    SetActive(_storeButton, true);
    if (MultiLanguage::MultiLanguageText* caption = _endGameText.Get()) {
        if (Engine::Text* text = caption->GetComponent<Engine::Text>()) text->color = _victoryColor;
        caption->SetTranslateId(CAPTION_ID);
    }
    SetNumber(_recordScoreText, profile.BestScore);
    // Puts gauge and number at zero before the wait, so values from an earlier showing are not
    // seen.
    ShowRise(score, 0.0f, 0.0f);

    co_await Engine::WaitRealSeconds(GAUGE_DELAY_SECONDS);
    const int best = Scores::Instance().BestScore;  // the profile may have been replaced meanwhile
    // A best of 200 gives 260, so the scale is 500 and a score of 200 fills 0.4. A best of 1000
    // gives a scale of 1300: its own gauge fills about 0.77, and a score of 650 fills 0.5. The
    // minimum also rules out a division by zero.
    const float scale = std::max(GAUGE_MINIMUM_SCALE, static_cast<float>(best) * GAUGE_HEADROOM);
    const float fraction = static_cast<float>(score) / scale;
    SetFill(_recordScoreCircle, static_cast<float>(best) / scale);
    // Real time, so a frozen game clock cannot hold the score (and the lowered music) forever.
    for (float elapsed = 0.0f; elapsed < GAUGE_RISE_SECONDS;) {
        elapsed += Engine::Time::UnscaledDeltaTime();
        // Time is added before drawing and progress is capped at 1, so the last pass draws the
        // full value even when a long frame overshoots the 0.7 seconds.
        ShowRise(score, fraction, std::min(elapsed / GAUGE_RISE_SECONDS, 1.0f));
        co_await Engine::NextFrame();
    }
    SoundManager::SetMusicVolume(1.0f);
    _musicLowered = false;
    // Writes the whole number itself, since ShowRise goes through a float product that is cut down
    // to an integer.
    SetNumber(_currentScoreText, score);
}

// A quarter sine: quick at first, settling on the score.
void EndGameManager::ShowRise(int score, float fraction, float progress) {
    // At progress 0.5 the factor is about 0.71, so a score of 100 already reads 70 and a fraction
    // of 0.4 fills about 0.28.
    const float k = std::sin(progress * std::numbers::pi_v<float> * 0.5f);
    SetFill(_currentScoreCircle, k * fraction);
    SetNumber(_currentScoreText, static_cast<int>(static_cast<float>(score) * k));
}

void EndGameManager::Share() {
    // Taps are dropped until the routine or OnDisable clears the flag, so two captures never write
    // the same file side by side.
    if (_block) return;
    _block = true;
    StartCoroutine(ShareScreenshot());
}

Engine::Routine EndGameManager::ShareScreenshot() {
    // The capture waits until the frame has been drawn, so that the picture holds the complete
    // screen.
    co_await Engine::EndOfFrame();
    const std::optional<std::filesystem::path> picture = Engine::ScreenCapture::CaptureScreenshot(SCREENSHOT_FILE);
    co_await Engine::WaitRealSeconds(SHARE_DELAY_SECONDS);
    // A failed capture shares nothing and shows no note, yet the flag below is still cleared and
    // the button works again.
    if (picture) {
        Engine::ShareSheet::Share(ShareText(), *picture);
        // Where sharing only copies to the clipboard, the player sees no sheet; the note takes its
        // place, with its path filled in before it appears.
        if (Engine::ShareSheet::CopiesToClipboard()) {
            // The folder and the file on lines of their own: a path has no spaces to wrap at.
            if (Engine::Text* path = _sharePathText.Get()) path->text = ShownPath(*picture);
            SetActive(_shareNote, true);
        }
    }
    _block = false;
}

std::string EndGameManager::ShareText() {
    const AppInfo& info = Utilities::AppInfo();
    // The inner call fills {0} first and the outer one searches its result for {1}, so each link
    // lands on its own line of the format.
    return ReplaceFirst(ReplaceFirst(SHARE_TEXT_FORMAT, "{0}", info.AppStoreShareLink()), "{1}", info.PlayStoreShareLink());
}

void EndGameManager::Restart() { GameEvents::RestartAction(); }

void EndGameManager::OpenStore() { Utilities::ShowMoreGames(); }

// Scene references, the caption colour and four actions are registered by name; _block and
// _musicLowered are left out as run-time state that starts false.
void EndGameManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<EndGameManager>([](auto& type) {
        type.Field("_scoreCircles", &EndGameManager::_scoreCircles)
            .Field("_homeButton", &EndGameManager::_homeButton)
            .Field("_packagesButton", &EndGameManager::_packagesButton)
            .Field("_crazyGhost", &EndGameManager::_crazyGhost)
            .Field("_discouragedGhost", &EndGameManager::_discouragedGhost)
            .Field("_recordScoreCircle", &EndGameManager::_recordScoreCircle)
            .Field("_currentScoreCircle", &EndGameManager::_currentScoreCircle)
            .Field("_storeButton", &EndGameManager::_storeButton)
            .Field("_restartButton", &EndGameManager::_restartButton)
            .Field("_shareButton", &EndGameManager::_shareButton)
            .Field("_currentScoreText", &EndGameManager::_currentScoreText)
            .Field("_recordScoreText", &EndGameManager::_recordScoreText)
            .Field("_endGameText", &EndGameManager::_endGameText)
            .Field("_finishedText", &EndGameManager::_finishedText)
            .Field("_shareNote", &EndGameManager::_shareNote)
            .Field("_sharePathText", &EndGameManager::_sharePathText)
            .Field("_victoryColor", &EndGameManager::_victoryColor)
            .Method("Restart", &EndGameManager::Restart)
            .Method("Share", &EndGameManager::Share)
            .Method("OpenStore", &EndGameManager::OpenStore)
            .Method("ShowCircles", &EndGameManager::ShowCircles);
    });
}

}  // namespace UITemplate
