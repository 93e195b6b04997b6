// The advertising consent screen: the player allows or refuses personalised ads, which the
// profile keeps as IsPersonalized (preference "result_gdpr_sdk", 1 or 0), and the screen closes
// with its "hide" animation. It comes up on its own at first start, before the first level,
// while that preference does not exist yet, and later from the settings screen's consent row.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

namespace UITemplate {

class ConsentScreen : public Engine::Component {
    ENGINE_COMPONENT(ConsentScreen)
public:
    // Set in the scene: the copy that asks at first start. Once the player has answered, it
    // removes itself from view as soon as it is made; copies without the flag (the one the
    // settings screen opens) show whenever they are activated.
    bool showOnFirstStart = false;

    // Raised with the answer after it is stored; the settings screen's consent switch follows it.
    static inline Engine::Event<bool> OnAnswered;

    // True once the player's answer is stored (the consent preference exists).
    static bool Answered();

    // The accept and decline buttons: store IsPersonalized true or false, then close. A tap
    // while the screen is closing changes nothing.
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }
    // The privacy policy's page, for a player who wants to read it before answering.
    void OpenPrivacyPolicy();
    // True from an answer until the screen has gone.
    bool Closing() const { return _closing; }

    // The first-start copy deactivates its object when the player has answered already.
    void Awake() override;
    // Plays "show" on the screen's Animator.
    void OnEnable() override;
    // The question must be answered: until it is, the back key closes nothing beneath it.
    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void Answer(bool personalized);
    // Plays "hide", waits for it to end, then deactivates the object.
    Engine::Routine Close();

    bool _closing = false;
};

}  // namespace UITemplate
