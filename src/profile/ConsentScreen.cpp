// The consent screen: the first-start check, the two answers and the closing animation.
#include "profile/ConsentScreen.h"

#include "platform/anim/Animator.h"
#include "platform/anim/PanelAnimation.h"
#include "platform/app/PlayerPrefs.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "profile/Scores.h"
#include "services/Utilities.h"

namespace UITemplate {
namespace {

const bool registered = Engine::ResetHooks::Add("consent answers", [] { ConsentScreen::OnAnswered = {}; });

}  // namespace

bool ConsentScreen::Answered() { return Engine::PlayerPrefs::Store().HasKey(GameScores::IS_PERSONALIZED_KEY); }

void ConsentScreen::Awake() {
    if (showOnFirstStart && Answered()) Owner().SetActive(false);
}

void ConsentScreen::OnEnable() {
    _closing = false;
    if (Engine::Animator* animator = GetComponent<Engine::Animator>()) animator->SetTrigger("show");
}

void ConsentScreen::Update() {
    if (!_closing) Engine::Input::TakeBackKey();
}

void ConsentScreen::Answer(bool personalized) {
    if (_closing) return;
    _closing = true;
    Scores::Instance().SetIsPersonalized(personalized);
    // The saved game restores the switch at the next start: written now, a game that ends
    // without a proper quit cannot bring back the old answer.
    Scores::Save();
    OnAnswered.Raise(personalized);
    StartCoroutine(Close());
}

void ConsentScreen::OpenPrivacyPolicy() { Utilities::OpenPrivacyPolicy(); }

Engine::Routine ConsentScreen::Close() {
    co_await Engine::PlayPanelAnimation(&Owner(), "hide");
    Owner().SetActive(false);
}

void ConsentScreen::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ConsentScreen>([](auto& t) {
        t.Field("showOnFirstStart", &ConsentScreen::showOnFirstStart)
            .Method("Accept", &ConsentScreen::Accept)
            .Method("Decline", &ConsentScreen::Decline)
            .Method("OpenPrivacyPolicy", &ConsentScreen::OpenPrivacyPolicy);
    });
}

}  // namespace UITemplate
