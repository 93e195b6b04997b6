// The home screen's way to the daily wheel: once per run, a few seconds (of game time) after
// the home scene starts, it opens the wheel screen by itself when a spin is due, and while one
// is due it shows the home screen's wheel button, so the player can open it by hand too.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace UITemplate {

class WheelController : public Engine::Component {
    ENGINE_COMPONENT(WheelController)
public:
    // True once the wheel screen has opened in this run (set by the wheel screen); false at
    // process start.
    static inline bool AlreadyShowed = false;

    // Seconds of game time in the home scene before the wheel opens by itself.
    float _wheelShowTime = 10.0f;
    // Set in the scene: the button that opens the wheel, shown only while a spin is due.
    Engine::Ref<Engine::GameObject> _wheelButton;

    // Game time gathered towards the automatic opening.
    float PrepareTime() const { return _prepareTime; }

    // Shows or hides the wheel button, then counts towards the automatic opening: only while
    // the wheel has not been shown this run, a spin is due, the player has answered the
    // consent question and home itself is the screen (no panel over it).
    void Update() override;

    // Back to a fresh process: the wheel not shown yet.
    static void Reset() { AlreadyShowed = false; }

    static void Register(Engine::ComponentRegistry& registry);

private:
    bool MayOpenNow() const;

    float _prepareTime = 0.0f;
};

}  // namespace UITemplate
