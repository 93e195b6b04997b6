// Every screen at every shape the game runs on (portrait phones from 9:16 to 9:21, tablets, small
// and landscape desktop windows) in every shipped language, walked as a player would: the consent
// question of the first start, home with its settings, language list and consent screen, its
// rating panel, the daily wheel before and after a spin, its leaderboard list, a full leaderboard and an empty one with its note, the pack grid and its statistics panel, the level grid, a 4x4 level with its pause
// panel, the settings, language list and consent screen opened from it and the rating panel, each in-game message over it, the house video over it and its result dialog
// (with the coins of a rank-up) and the leaderboard opened from it, a 6x6 level, the end of a pack and of the whole mode, with the house banner along
// the bottom (its first creative, then the next after a refresh); the settings' name field with
// a long name typed and with a refused one. Each screen is laid out and
// inspected: texts fit their boxes and do not run into the pictures beside them, buttons are
// large enough, apart and inside the visible game area, and a panel's shade darkens the whole
// window.
#include "screens/LayoutInspector.h"
#include "screens/ScreenFixture.h"

#include "levels/LevelName.h"
#include "localization/GameMessages.h"
#include "localization/MultiLanguageManager.h"
#include "platform/app/Application.h"
#include "platform/core/Input.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/GameArea.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "profile/Scores.h"
#include "puzzle/LevelNavigation.h"
#include "services/AdManager.h"
#include "support/FakeGameService.h"
#include "support/LogGuard.h"
#include "social/GooglePlayMessage.h"
#include "ui_state/GameManager.h"

#include <memory>
#include <sstream>
#include <tuple>

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

const Shape SHAPES[] = {
    {"Phone9x16", 1080, 1920}, {"Phone20x9", 1080, 2400}, {"SmallPhone20x9", 720, 1600}, {"Phone21x9", 1080, 2520},
    {"Tablet3x4", 1536, 2048}, {"Tablet4x5", 1600, 2000}, {"NarrowWindow", 360, 1000}, {"SmallWindow", 540, 700},
    {"WideWindow", 1200, 600}, {"Landscape16x9", 1920, 1080},
};

// The numbered messages of the message box: "Message 0" to "Message 4".
constexpr int MESSAGE_COUNT = 5;

const char* const LANGUAGES[] = {"en", "de", "es", "fr", "it", "nl", "pl", "pt", "ru", "tr", "uk"};

class ScreenShapes : public ScreenFixture, public ::testing::WithParamInterface<std::tuple<Shape, const char*>> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::Application::SetScreenSize(Screen().width, Screen().height);
        _ui = std::make_unique<Engine::UiSystem>(game.World());
        FillBoard();
    }
    void TearDown() override { _ui.reset(); }

    const Shape& Screen() const { return std::get<0>(GetParam()); }

    // Lays the current frame out again and records every problem under `screen`.
    void Inspect(const std::string& screen) {
        _ui->Refresh();
        const Engine::PixelRect area = Engine::GameAreaOf({Screen().width, Screen().height});
        const Engine::ScreenBox visible{static_cast<float>(area.x), static_cast<float>(area.y),
                                        static_cast<float>(area.x + area.width), static_cast<float>(area.y + area.height)};
        for (const std::string& problem : ScreenCheck::Inspect(_ui->DrawList(), visible)) {
            _problems << "  " << screen << ": " << problem << "\n";
        }
    }

    // Records a problem under `screen` unless the shade of the panel `name` (its own picture, or
    // its child "Shade") darkens the whole window, the bars beside the game area included.
    void InspectShade(const std::string& screen, const std::string& name) {
        Engine::GameObject* panel = Find(name);
        if (!panel) {
            _problems << "  " << screen << ": " << name << " is not up\n";
            return;
        }
        Engine::GameObject* shade = panel->GetComponent<Engine::UiImage>() ? panel : panel->FindChild("Shade");
        const Engine::UiImage* image = shade ? shade->GetComponent<Engine::UiImage>() : nullptr;
        for (const Engine::UiDrawItem& item : _ui->DrawList().Items()) {
            if (!image || item.graphic != image) continue;
            const Engine::ScreenBox box = Engine::BoundsOf(item.screenFromLocal, shade->GetRectTransform()->LaidOutRect());
            const auto width = static_cast<float>(Screen().width);
            const auto height = static_cast<float>(Screen().height);
            if (box.left > 1.0f || box.top > 1.0f || box.right < width - 1.0f || box.bottom < height - 1.0f) {
                _problems << "  " << screen << ": the shade of " << name << " leaves part of the window bright\n";
            }
            return;
        }
        _problems << "  " << screen << ": " << name << " draws no shade\n";
    }

    // Solves LP1_level-1 the way a player would: its vertical straight one cell to the left.
    void SolveFirstLevel() {
        game.Press({1.59f, 1.06f});
        game.Frames(2);
        game.Move({0.53f, 1.06f});
        game.Frames(10);
        game.Release({0.53f, 1.06f});
        ASSERT_TRUE(game.FramesUntil([&] { return Find("Next") != nullptr; }, 400)) << "the result dialog shows";
        game.Frames(60);  // the dialog's pop-in
    }

    // The header's video-hint button: the rewarded house video over the level while it plays and
    // once its close button is up, then the level with the hint it paid for.
    void WatchHouseVideo() {
        ASSERT_TRUE(UITemplate::AdManager::IsNonSkippableAdReady()) << "a house video loaded on the way here";
        TestSupport::LogGuard videoLog;
        videoLog.Expect("NonSkippable Video opened");
        videoLog.Expect("NonSkippable Video finished");
        Press("VideoHintButton");
        game.Frames(30);
        Inspect("house video");
        ASSERT_TRUE(game.FramesUntil([&] { return Find("HouseVideoClose") != nullptr; }, 400)) << "the video ends";
        game.Frames(1);
        Inspect("house video watched");
        Press("HouseVideoClose");
        game.Frames(30);
        Inspect("level with a hint");
    }

    // The in-game message box over the level, with every numbered message in turn.
    void WalkMessages() {
        Engine::GameObject* box =
            Engine::SceneLoader::InstantiateResource(game.World(), "Overlays/MessageBox", Find("Canvas"));
        ASSERT_NE(box, nullptr);
        auto* messages = box->GetComponent<MultiLanguage::GameMessages>();
        for (int index = 0; index < MESSAGE_COUNT; ++index) {
            messages->Show(index);
            game.Frames(2);
            Inspect("message " + std::to_string(index));
        }
        game.World().DestroyImmediate(*box);
    }

    // A banner refresh, as the ads do now and then: the next creative (the daily wheel, with the
    // longest title) replaces the first once it has loaded.
    void ShowNextBanner() {
        UITemplate::AdManager::LoadBannerAd();
        game.Frames(90);
        ASSERT_TRUE(UITemplate::AdManager::IsBannerVisible()) << "the refreshed banner shows";
        Engine::GameObject* wheel = Child("HouseBanner", "Strip/Creatives/DailyWheel");
        ASSERT_TRUE(wheel && wheel->ActiveSelf()) << "the banner's next creative is up";
    }

    // The home screen's settings button: settings, its language list, and the consent screen
    // opened from its row, each grown in; the last language tapped is the current one again.
    void WalkSettings(const std::string& language) {
        Press("SettingsButton");
        game.Frames(40);
        Inspect("settings");
        InspectShade("settings", "SettingsPanel");
        WalkPlayerName();
        Press("Language");
        game.Frames(40);
        Inspect("language list");
        InspectShade("language list", "LanguagesPanel");
        Press("Language_" + language);
        game.Frames(40);
        Press("Consent");
        game.Frames(40);
        Inspect("consent from settings");
        InspectShade("consent from settings", "ConsentPanel");
        Press("Accept");
        game.Frames(40);
        Back();
        game.Frames(40);
    }

    // The settings' name field with a long name being typed (the caret blinking after it), and
    // with the line that refuses an empty name.
    void WalkPlayerName() {
        Engine::GameObject* field = Find("PlayerNameField");
        ASSERT_NE(field, nullptr) << "the settings show the name field";
        field->GetComponent<Engine::InputField>()->BeginEdit();  // as a tap on it does
        Engine::Input::TypeText("Ярослава Çelik-Ångström");
        game.Frames(2);
        Inspect("settings, a long name typed");
        for (int i = 0; i < 30; ++i) Engine::Input::PressEditKey(Engine::TextEntry::Kind::Backspace);
        Engine::Input::PressEditKey(Engine::TextEntry::Kind::Enter);
        game.Frames(2);
        EXPECT_TRUE(Child("SettingsPanel", "Card/PlayerNameRefused")->ActiveSelf()) << "an empty name is refused";
        Inspect("settings, a name refused");
    }

    // The back key's pause panel and, from there, the settings with their language list and
    // consent screen, and the rating panel over the level; then back to play.
    void WalkLevelOverlays() {
        Back();
        game.Frames(40);
        Inspect("pause panel");
        InspectShade("pause panel", "PausePanel");
        Press("SettingsButton");
        game.Frames(40);
        Inspect("settings in a level");
        InspectShade("settings in a level", "SettingsPanel");
        Press("Language");
        game.Frames(40);
        Inspect("language list in a level");
        InspectShade("language list in a level", "LanguagesPanel");
        Back();
        game.Frames(40);
        Press("Consent");
        game.Frames(40);
        Inspect("consent in a level");
        InspectShade("consent in a level", "ConsentPanel");
        Press("Accept");
        game.Frames(40);
        UITemplate::GameManager::SetGameState(UITemplate::GameState::Rate);
        game.Frames(40);
        Inspect("rating panel in a level");
        InspectShade("rating panel in a level", "RatePanel");
        Back();
        game.Frames(40);
        Back();
        game.Frames(40);
        Back();
        game.Frames(40);
        EXPECT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::GamePlay);
    }

    // The board every leaderboard shows: ten rows with long names in several scripts and wide
    // values, and the player's own place below them.
    void FillBoard() {
        const char* const names[] = {"Marguerite-Océane", "Ярослава Шевченко", "Ayşe Yılmaz", "Bartholomew_the_Great",
                                     "Joaquín", "Li", "Żaneta Wójcik", "Kenji", "Ingrid Halvorsen", "Nora"};
        for (int i = 0; i < 10; ++i) {
            const std::string id = "p" + std::to_string(i);
            service.board.top.push_back({i + 1, 600 - 3 * i, id});
            service.userNames[id] = names[i];
        }
        service.board.own = Engine::ServiceScore{1234, 88, "p-me"};
        // Signed in, every won level reports to its boards.
        log.Allow("Success report score to");
    }

    // Home's leaderboard list and, with the game service allowed, the total-stars board with
    // its rows; back home again.
    void WalkLeaderBoards() {
        Press("LeaderBoardsButton");
        game.Frames(40);
        Inspect("leaderboard list");
        InspectShade("leaderboard list", "LeaderBoardsPanel");
        UITemplate::GooglePlayMessage::SetGooglePlayMessageAllowed(true);
        Press("TotalStars");
        game.Frames(40);
        Inspect("leaderboard");
        InspectShade("leaderboard", "LeaderBoardPanel");
        Back();
        game.Frames(40);
        WalkEmptyBoard();
        Back();
        game.Frames(40);
    }

    // A board nobody has a score on yet, with the note that says so; the filled board comes back.
    void WalkEmptyBoard() {
        const Engine::ServiceBoard filled = service.board;
        service.board = {};
        Press("LeaderBoardExpert");
        game.Frames(40);
        Inspect("empty leaderboard");
        const Engine::GameObject* note = Child("LeaderBoardPanel", "Card/Note");
        if (!note || !note->ActiveSelf()) _problems << "  empty leaderboard: no note says the board is empty\n";
        Back();
        game.Frames(40);
        service.board = filled;
    }

    // The result dialog's leaderboard button: the board of the level's group over the level.
    void WalkLevelLeaderBoard() {
        Press("LeaderBoard");
        game.Frames(40);
        Inspect("leaderboard in a level");
        InspectShade("leaderboard in a level", "LeaderBoardPanel");
        Back();
        game.Frames(40);
    }

    // The daily wheel from home's wheel button: before the spin, and after it with the prize paid.
    void WalkDailyWheel() {
        Press("WheelButton");
        game.Frames(60);
        Inspect("daily wheel");
        InspectShade("daily wheel", "WheelPanel");
        Press("SpinButton");
        game.Frames(240);
        Inspect("daily wheel after the spin");
        Press("Close");
        game.Frames(60);
    }

    void WalkEveryScreen(const std::string& language) {
        StartGame();
        MultiLanguage::MultiLanguageManager::SetCurrentLanguage(language);
        game.Frames(40);
        Inspect("consent at first start");
        InspectShade("consent at first start", "ConsentPanel");
        Press("Accept");
        game.Frames(40);
        Inspect("home");
        WalkSettings(language);
        Press("RateButton");
        game.Frames(60);
        Inspect("rating panel");
        InspectShade("rating panel", "RatePanel");
        Back();
        game.Frames(60);
        WalkDailyWheel();
        WalkLeaderBoards();
        OpenPackGrid(false);
        game.Frames(30);
        Inspect("pack grid");
        Press("Statistics");
        game.Frames(60);
        Inspect("statistics panel");
        Back();
        game.Frames(60);
        OpenLevelGrid(1);
        game.Frames(30);
        Inspect("level grid");
        Press("Level1");
        game.Frames(60);
        Inspect("level LP1_level-1");
        WalkLevelOverlays();
        WalkMessages();
        WatchHouseVideo();
        if (HasFatalFailure()) return;
        UITemplate::Scores::Instance().AddStar(2);  // the win gains a rank: the dialog shows the coins it pays
        SolveFirstLevel();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Child("LevelCompletedDialog", "Card/AddedCoins")->ActiveSelf()) << "the rank-up's coins show";
        Inspect("result dialog");
        WalkLevelLeaderBoard();
        ShowNextBanner();
        LevelNavigation::currentPack = 4;
        LevelNavigation::currentLevel = 30;
        ASSERT_TRUE(game.Load(Levels::FormatLevelName({"LP", 4, 30})));
        game.Frames(60);
        Inspect("level LP4_level-30");
        ASSERT_TRUE(game.Load("EndGameScene"));
        game.Frames(40);
        Inspect("end of a pack");
        LevelNavigation::currentLevel = LevelNavigation::currentMode_maxLevels;
        ASSERT_TRUE(game.Load("EndGameScene"));
        game.Frames(60);
        Engine::GameObject* finished = Child("Card", "Mascot/CrazyGhost");
        ASSERT_TRUE(finished && finished->ActiveSelf()) << "the whole mode finished";
        Inspect("end of the game");
    }

    std::ostringstream _problems;
    TestSupport::FakeGameService service;
    TestSupport::LogGuard log;

private:
    std::unique_ptr<Engine::UiSystem> _ui;
};

TEST_P(ScreenShapes, EveryScreenFits) {
    WalkEveryScreen(std::get<1>(GetParam()));
    EXPECT_EQ(_problems.str(), "") << Screen().width << "x" << Screen().height << " in " << std::get<1>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryShapeAndLanguage, ScreenShapes,
                         ::testing::Combine(::testing::ValuesIn(SHAPES), ::testing::ValuesIn(LANGUAGES)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param);
                         });

}  // namespace
