// The end-game screen, shown after the last level of a pack: it saves the profile, shows the
// happy mascot and the way home when the whole mode is finished (the discouraged one and the way
// to the packs otherwise), the victory caption, and the stars of the mode as a score rising on a
// gauge beside the best score's; its buttons share a screenshot with the store links, open the
// maker's other games and restart. Leaving the screen ends a share under way and gives the music
// its volume back, so both work again next time.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

class EndGameManager : public Engine::Component {
    ENGINE_COMPONENT(EndGameManager)
public:
    static constexpr const char* CAPTION_ID = "Unbelivable!";
    static constexpr const char* GAME_FINISHED_ID = "Game finished";
    static constexpr const char* PACK_FINISHED_ID = "Pack finished";
    // The screenshot a share attaches: a bare name, so it lands in the data folder.
    static constexpr const char* SCREENSHOT_FILE = "screenshot.png";
    static constexpr const char* SHARE_TEXT_FORMAT = "AppStore: {0}\nGooglePlay: {1}";
    // The gauges are drawn against the larger of this and 1.3 times the best score.
    static constexpr float GAUGE_MINIMUM_SCALE = 500.0f;
    static constexpr float GAUGE_HEADROOM = 1.3f;
    static constexpr float GAUGE_DELAY_SECONDS = 0.1f;  // real time before the score rises
    static constexpr float GAUGE_RISE_SECONDS = 0.7f;   // real time of the rise
    static constexpr float SHARE_DELAY_SECONDS = 0.5f;  // real time between the capture and the sheet
    static constexpr float LOWERED_MUSIC_VOLUME = 0.3f;  // while the score rises

    // Set in the scene.
    Engine::Ref<Engine::GameObject> _scoreCircles;   // the two gauges
    Engine::Ref<Engine::GameObject> _homeButton;     // shown when the whole mode is finished
    Engine::Ref<Engine::GameObject> _packagesButton; // shown otherwise
    Engine::Ref<Engine::GameObject> _crazyGhost;     // mascot when the whole mode is finished
    Engine::Ref<Engine::GameObject> _discouragedGhost;
    Engine::Ref<Engine::UiImage> _recordScoreCircle;  // best score's gauge (fill amount)
    Engine::Ref<Engine::UiImage> _currentScoreCircle; // this score's gauge (fill amount)
    Engine::Ref<Engine::GameObject> _storeButton;
    Engine::Ref<Engine::GameObject> _restartButton;   // hidden when the screen opens
    Engine::Ref<Engine::GameObject> _shareButton;
    Engine::Ref<Engine::Text> _currentScoreText;      // the rising number
    Engine::Ref<Engine::Text> _recordScoreText;       // the best score's number
    Engine::Ref<MultiLanguage::MultiLanguageText> _endGameText;  // the caption
    Engine::Ref<MultiLanguage::MultiLanguageText> _finishedText; // what was finished: the mode or a pack
    // Shown after a share on a device without a share sheet: where the screenshot is; its text
    // (a child's) gets the file's path.
    Engine::Ref<Engine::GameObject> _shareNote;
    Engine::Ref<Engine::Text> _sharePathText;
    Engine::Color _victoryColor{0.0f, 1.0f, 0.0f, 1.0f};  // the caption's colour

    // The score the screen shows: the stars of the mode just played, set when the screen opens.
    static inline int Score = 0;

    // True when the level being played is the last level of its mode's last pack (or beyond it).
    static bool IsGameFinished();

    // Button actions: restart (the restart action of the game events), share a screenshot with
    // the store links (ignored while one is under way), the maker's other games in the store.
    void Restart();
    void Share();
    void OpenStore();
    // Shows `currentScore` rising on its gauge against the best score.
    void ShowCircles(int currentScore);
    // True from a share's tap until its sheet was opened (or the screen was left).
    bool Sharing() const { return _block; }

    // The screen opens: mascot, return button, score, caption, then the profile is saved.
    void OnEnable() override;
    // The screen is left: a share under way is given up and the music is loud again.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine ShowScore(int score);
    Engine::Routine ShareScreenshot();
    // Sets the current gauge and number at `progress` (0..1) of the rise to `score` on `fraction`.
    void ShowRise(int score, float fraction, float progress);
    static std::string ShareText();

    bool _block = false;
    bool _musicLowered = false;
};

}  // namespace UITemplate
