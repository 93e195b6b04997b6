// The home screen's mascot and its entrance: it shows up large at the centre of the screen and
// flies to its place on the home panel with a small bounce, shrinking to its normal size. The
// panel layout scales with the screen, so the flight is built at run time: the set-up measures
// the canvas scaling, finds where the screen centre lies in the mascot's own coordinates, and
// makes the clip from there, one step per frame so the canvas lays itself out in between.
#pragma once

#include "home/GhostStage.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasScaler.h"

#include <vector>

namespace UITemplate {

class GhostAnimatorController : public Engine::Component {
    ENGINE_COMPONENT(GhostAnimatorController)
public:
    // The clip played (empty) to stop a flight before a new one is built, and the built flight.
    static constexpr const char* NULL_CLIP = "GhostNull";
    static constexpr const char* FLIGHT_CLIP = "scaledGhost";

    // The canvas scale in shrink mode over the scale in the scene's own mode, as last measured
    // (1 until a set-up has run); kept for the process.
    static inline float CanvasScale = 1.0f;

    // Set in the scene: the mascot's idle animation, held still while the set-up moves the mascot.
    Engine::Ref<Engine::Animator> _mainAnimator;
    // Seconds taken off every key time of the flight (the flight starts after 1.5 - _delta s).
    float _delta = 0.66f;

    // The current set-up step; a new mascot rests (Complete) until SetupGhost.
    GhostStage _ghostStage = GhostStage::Complete;
    // The request to fly; honoured once the set-up waits for it (WaitToPlay).
    bool _needPlay = false;

    // Asks for the flight; it starts at the next frame once the set-up is done.
    void Play() { _needPlay = true; }
    // Forgets any earlier request and starts the set-up again from its first step.
    void SetupGhost();

    // The flight's keys as last built: x and y of the anchored position, and the scale (one
    // array for x and y). Times in seconds from the flight's start, values in canvas units.
    const std::vector<Engine::Keyframe>& PositionKeysX() const { return _animationPosKeysX; }
    const std::vector<Engine::Keyframe>& PositionKeysY() const { return _animationPosKeysY; }
    const std::vector<Engine::Keyframe>& ScaleKeys() const { return _animationScaleKeys; }
    // The scale the mascot waits at in the middle of the screen before it flies.
    static float StartScale(float screenAspect, float referenceAspect, float canvasScale);

    // Takes the clip player and rectangle of its object and the scene's first canvas scaler.
    void Awake() override;
    // Runs one set-up step.
    void Update() override;
    // A mascot put away in the middle of its intro (home left during a replay) rests in its
    // place, at its size, and bobs again when home shows again.
    void OnEnable() override;
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void RememberScaleAndShrink();
    void MeasureShrunkScaleAndRestore();
    void MoveUnderCanvas();
    void MoveBackToPanel();
    // Builds the flight from where the mascot is now; false (logged once) without the clips it needs.
    bool CreateAnimation();
    void PlayWhenAsked();
    // The scale the mascot starts its flight at, for the current screen and canvas.
    float CurrentStartScale() const;
    // Whether what `stage` needs is there; logs the first missing piece once.
    bool HasWhatStageNeeds(GhostStage stage);

    Engine::Ref<Engine::Animation> _animator;
    Engine::RectTransform* _rect = nullptr;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
    Engine::Ref<Engine::GameObject> _realParent;
    std::vector<Engine::Keyframe> _animationPosKeysX;
    std::vector<Engine::Keyframe> _animationPosKeysY;
    std::vector<Engine::Keyframe> _animationScaleKeys;
    // Where and how large the mascot rests, as authored.
    Engine::Vec2 _restPosition;
    Engine::Vec3 _restScale{1.0f, 1.0f, 1.0f};
    float _scaleBefore = 0.0f;
    float _scaleAfter = 0.0f;
    // The scaler's own match mode, put back once the shrunk scale is measured.
    Engine::ScreenMatchMode _ownMatchMode = Engine::ScreenMatchMode::MatchWidthOrHeight;
    // A flight was started since the mascot was last put in its place.
    bool _flown = false;
    bool _reportedMissing = false;
};

}  // namespace UITemplate
