// The hint buttons of a level, pressed with the finger during the first second of the level:
// the coin-priced one of the bottom bar sells a hint for exactly its price and cannot be pressed
// with less; the rewarded-video one beside the level number grants one without coins.
#include "gameplay/GameplayFixture.h"

#include "gameplay/GamePlayManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "profile/Scores.h"
#include "services/Utilities.h"
#include "support/LogGuard.h"
#include "ui_state/GameEvents.h"

namespace {

using UITemplate::Scores;

class HintButton : public GameplayFixture {
protected:
    // Every case taps within the level's first second, while its tiles are still growing in.
    void SetUp() override {
        OpenLevel(1, 1);
        _subscription = UITemplate::GameEvents::OnHintAction.Subscribe([this] { ++hints; });
    }
    void TearDown() override { UITemplate::GameEvents::OnHintAction.Unsubscribe(_subscription); }

    const Engine::Button& Button() { return *Find("HintButton")->GetComponent<Engine::Button>(); }
    Engine::Color Colour() { return Find("HintButton")->GetComponent<Engine::UiImage>()->color; }
    const UITemplate::GamePlayManager& Header() { return *Find("Canvas")->GetComponent<UITemplate::GamePlayManager>(); }

    int hints = 0;

private:
    Engine::SubscriptionId _subscription = 0;
};

struct HintCase {
    const char* name;
    int balance;
    bool pressable;
    int balanceAfter;
    int hintsAfter;
};

TEST_F(HintButton, SellsAHintForItsPriceAndRefusesOneCoinLess) {
    const int price = UITemplate::Utilities::AppInfo().NumCoinForHint;
    const HintCase cases[] = {
        {"one coin short", price - 1, false, price - 1, 0},
        {"exactly the price", price, true, 0, 1},
        {"the starting balance", 50, true, 50 - price, 1},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        hints = 0;
        Scores::Instance().SetCoin(c.balance);
        game.Frames(1);
        EXPECT_EQ(Button().interactable, c.pressable);
        EXPECT_EQ(Colour(), c.pressable ? Header()._hintEnabledColor : Header()._hintDisabledColor);
        Tap("HintButton");
        EXPECT_EQ(Scores::Instance().Coin(), c.balanceAfter);
        EXPECT_EQ(hints, c.hintsAfter);
    }
}

TEST_F(HintButton, ABalanceSpentBelowThePriceDisablesItAtOnce) {
    Scores::Instance().SetCoin(UITemplate::Utilities::AppInfo().NumCoinForHint);
    game.Frames(1);
    Tap("HintButton");
    ASSERT_EQ(Scores::Instance().Coin(), 0);
    EXPECT_FALSE(Button().interactable);
    EXPECT_EQ(Colour(), Header()._hintDisabledColor);
    Tap("HintButton");
    EXPECT_EQ(hints, 1) << "the second tap does nothing";
    Scores::Instance().SetCoin(UITemplate::Utilities::AppInfo().NumCoinForHint);
    EXPECT_TRUE(Button().interactable) << "coins earned enable it again";
}

TEST_F(HintButton, TheVideoHintButtonBesideTheLevelGrantsAHintForNoCoins) {
    TestSupport::LogGuard log;
    log.Allow("NonSkippable Video");  // with no video ready, a new one is loaded
    Tap("VideoHintButton");
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(Scores::Instance().Coin(), 50);
}

TEST_F(HintButton, ShowsThePrice) {
    EXPECT_EQ(TextOf("HintPrice", "Amount"), "-" + std::to_string(UITemplate::Utilities::AppInfo().NumCoinForHint));
}

}  // namespace
