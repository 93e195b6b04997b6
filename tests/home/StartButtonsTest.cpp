// The start buttons on home: continue shows only with a saved game, the button to press is in
// the highlight colour and the other greyed (each keeping its own alpha), they pop in 0.2 s
// apart in real time even while the game's time stands still, and each tells the profile
// whether the game goes on from the save.
#include "HomeFixture.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "profile/GamePlaySave.h"
#include "profile/Scores.h"

#include <memory>
#include <optional>

namespace {

using UITemplate::Scores;

// The continue button is also read while it is inactive, so the search is passed true.
Engine::Color ColourOf(const Engine::GameObject* button) {
    return button->GetComponentInChildren<Engine::UiImage>(true)->color;
}

// Alpha is compared apart from the target colour, because colouring a button must replace only its
// red, green and blue.
void ExpectColour(Engine::Color actual, Engine::Color expected, float alpha, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, alpha, 1e-4f) << what << ": its own alpha";
}

class StartButtons : public HomeFixture {
protected:
    void SetUp() override {
        StartHome();
        ASSERT_TRUE(game->UntilSettled());
        // RotationMode is revealed last, so nothing of the intro's own reveal can run into the one
        // a test starts.
        ASSERT_TRUE(game->FramesUntil([&] { return Revealed("RotationMode"); }, 40)) << "the intro's reveal has ended";
        // Taken from the controller, since without a saved game a search by name does not find the
        // continue button.
        continueButton = Buttons()._continueButton.Get();
        newGameButton = Buttons()._newGameButton.Get();
        ASSERT_NE(continueButton, nullptr);
        ASSERT_NE(newGameButton, nullptr);
    }
    void HaveSave(bool has) {
        // An empty save is enough: the buttons depend on whether there is one, not on what it
        // holds.
        Scores::Instance().GamePlaySave = has ? std::make_shared<UITemplate::GamePlaySave>() : nullptr;
    }

    Engine::GameObject* continueButton = nullptr;
    Engine::GameObject* newGameButton = nullptr;
};

struct SaveCase {
    bool hasSave;
    bool continueShown;
    bool newGameHighlighted;
};

TEST_F(StartButtons, AreShownAndColouredByWhetherASavedGameExists) {
    const Engine::Color green = Buttons()._greenColor;
    const Engine::Color gray = Buttons()._grayColor;
    // A half-transparent image keeps its alpha through the colouring.
    continueButton->GetComponent<Engine::UiImage>()->color.a = 0.5f;
    const float newGameAlpha = ColourOf(newGameButton).a;
    // Going back to no save in the third row shows that continue is hidden again and the colours
    // swap back.
    for (const SaveCase c : {SaveCase{false, false, true}, SaveCase{true, true, false}, SaveCase{false, false, true}}) {
        SCOPED_TRACE(c.hasSave ? "with a saved game" : "without a saved game");
        HaveSave(c.hasSave);
        Buttons().PlayAnimation();
        // Checked before any frame runs: visibility and colours must be set within the call
        // itself, only the pop-in takes time.
        EXPECT_EQ(continueButton->ActiveSelf(), c.continueShown);
        ExpectColour(ColourOf(newGameButton), c.newGameHighlighted ? green : gray, newGameAlpha, "new game");
        ExpectColour(ColourOf(continueButton), c.newGameHighlighted ? gray : green, 0.5f, "continue");
        game->Frames(40);
    }
}

TEST_F(StartButtons, PopInAFifthOfASecondApartWhileTheGameIsFrozen) {
    HaveSave(true);
    // The intro left the buttons in "show"; without hiding them first, they would count as
    // revealed from frame 1.
    Buttons().HideButton();
    game->Frames(20);
    Engine::Time::SetTimeScale(0.0f);  // a paused game: real time still runs
    Buttons().PlayAnimation();
    const char* order[] = {"ContinueButton", "StandardMode", "RotationMode"};
    std::optional<int> revealedAt[3];
    for (int frame = 1; frame <= 60; ++frame) {
        game->Frames(1);
        for (int i = 0; i < 3; ++i) {
            // Keeps the first frame only, as a button stays revealed afterwards.
            if (!revealedAt[i] && Revealed(order[i])) revealedAt[i] = frame;
        }
    }
    ASSERT_TRUE(revealedAt[0] && revealedAt[1] && revealedAt[2])
        << revealedAt[0].value_or(-1) << " " << revealedAt[1].value_or(-1) << " " << revealedAt[2].value_or(-1);
    EXPECT_LE(*revealedAt[0], 3) << "about a frame after the call";
    // 0.2 s is 12 frames at 60 a second: if the first shows at frame 2, the others are due at
    // about 14 and 26, well inside the 60 played.
    EXPECT_NEAR(*revealedAt[1] - *revealedAt[0], 12, 1);
    EXPECT_NEAR(*revealedAt[2] - *revealedAt[0], 24, 1) << "the third about 0.4 s after the first";
    EXPECT_NEAR(Find("RotationMode")->GetTransform().LocalScale().x, 1.0f, 1e-3f) << "popped in fully";
    // The time scale is global, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(StartButtons, ContinueGoesOnFromTheSaveAndNewGameDoesNot) {
    HaveSave(true);
    Buttons().PlayAnimation();
    struct Press {
        Engine::GameObject* button;
        bool fromSave;
    };
    // Continue is pressed again after new game, so each press has to overwrite the flag left by
    // the one before.
    for (const Press press : {Press{continueButton, true}, Press{newGameButton, false}, Press{continueButton, true}}) {
        // Invoked directly, so neither the button's place on screen nor its pop-in matters.
        press.button->GetComponent<Engine::Button>()->onClick.Invoke();
        EXPECT_EQ(Scores::Instance().FromSave, press.fromSave) << press.button->Name();
    }
}

}  // namespace
