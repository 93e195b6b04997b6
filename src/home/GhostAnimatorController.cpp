// The mascot's set-up steps and the flight built from the canvas scaling.
#include "home/GhostAnimatorController.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/GameArea.h"

#include <algorithm>
#include <memory>

namespace UITemplate {
namespace {

// Where the flight goes, in the mascot's parent (canvas units), and when (seconds before _delta
// is taken off): it holds at the centre, rises above its place while shrinking below its size,
// dips under it while growing back, and settles.
constexpr float FLIGHT_START = 1.5f;
constexpr float TOP_TIME = 2.05f;
constexpr float DIP_TIME = 2.3333f;
constexpr float REST_TIME = 2.6333f;
constexpr float SIDE_END_TIME = 2.333f;
constexpr float SCALE_END_TIME = 2.283f;
constexpr float REST_X = -15.0f;
constexpr float TOP_Y = 155.0f;
constexpr float DIP_Y = 84.0f;
constexpr float REST_Y = 100.0f;
constexpr float SHRUNK_SCALE = 0.85f;

Engine::Keyframe Key(float time, float value) { return {time, value, 0.0f, 0.0f}; }

// Moves `object` under `parent` where it is on the screen. The layout places a UI object from
// its anchored position, so that moves by as much as the local position did.
void MoveKeepingPlace(Engine::GameObject& object, Engine::GameObject& parent) {
    object.SetParent(&parent, true);
    Engine::RectTransform* rect = object.GetRectTransform();
    const Engine::RectTransform* parentRect = parent.GetRectTransform();
    if (!rect || !parentRect) return;
    const Engine::Vec2 laidOut = rect->PivotInParent(parentRect->LaidOutRect());
    const Engine::Vec3 local = object.GetTransform().LocalPosition();
    rect->anchoredPosition = {rect->anchoredPosition.x + local.x - laidOut.x, rect->anchoredPosition.y + local.y - laidOut.y};
}

}  // namespace

float GhostAnimatorController::StartScale(float screenAspect, float referenceAspect, float canvasScale) {
    return 2.0f * std::min(screenAspect / referenceAspect, referenceAspect / screenAspect) * canvasScale;
}

void GhostAnimatorController::SetupGhost() {
    _needPlay = false;
    _ghostStage = GhostStage::None;
}

void GhostAnimatorController::Awake() {
    _animator = GetComponent<Engine::Animation>();
    _rect = Owner().GetRectTransform();
    _canvasScaler = GetWorld().FindObjectOfType<Engine::CanvasScaler>();
    if (_rect) _restPosition = _rect->anchoredPosition;
    _restScale = GetTransform().LocalScale();
}

// A set-up cut off holds the idle animation still; it bobs again once home shows. (Not on the
// way out: a component enabled while its object goes would outlive it.)
void GhostAnimatorController::OnEnable() {
    Engine::Animator* idle = _mainAnimator.Get();
    if (idle && !idle->Enabled() && _ghostStage == GhostStage::Complete) idle->SetEnabled(true);
}

void GhostAnimatorController::OnDisable() {
    // The clip player may have stopped already (its own OnDisable), so a flight under way is
    // told by the flag, not by the player.
    if (_ghostStage == GhostStage::Complete && !_flown) return;
    _flown = false;
    if (_ghostStage == GhostStage::ChangeCanvasTypeToMath && _canvasScaler) _canvasScaler->screenMatchMode = _ownMatchMode;
    if (_rect) _rect->anchoredPosition = _restPosition;
    GetTransform().SetLocalScale(_restScale);
    _needPlay = false;
    _ghostStage = GhostStage::Complete;
}

void GhostAnimatorController::Update() {
    if (_ghostStage == GhostStage::Complete || !HasWhatStageNeeds(_ghostStage)) return;
    switch (_ghostStage) {
        case GhostStage::None:
            _mainAnimator->SetEnabled(false);
            _ghostStage = GhostStage::ChangeCanvasTypeToShrink;
            break;
        case GhostStage::ChangeCanvasTypeToShrink:
            RememberScaleAndShrink();
            _ghostStage = GhostStage::ChangeCanvasTypeToMath;
            break;
        case GhostStage::ChangeCanvasTypeToMath:
            MeasureShrunkScaleAndRestore();
            _ghostStage = GhostStage::ChangeParentToCanvas;
            break;
        case GhostStage::ChangeParentToCanvas:
            MoveUnderCanvas();
            _ghostStage = GhostStage::GhostToCenter;
            break;
        case GhostStage::GhostToCenter:
            _rect->anchoredPosition = {0.0f, 0.0f};
            _ghostStage = GhostStage::ChangeParentToDefault;
            break;
        case GhostStage::ChangeParentToDefault:
            MoveBackToPanel();
            _ghostStage = GhostStage::CreateAnimation;
            break;
        case GhostStage::CreateAnimation:
            if (!CreateAnimation()) return;
            _mainAnimator->SetEnabled(true);
            _ghostStage = GhostStage::WaitToPlay;
            break;
        case GhostStage::WaitToPlay: PlayWhenAsked(); break;
        case GhostStage::Complete: break;
    }
}

bool GhostAnimatorController::HasWhatStageNeeds(GhostStage stage) {
    const char* missing = nullptr;
    if (!_rect) {
        missing = "a rectangle transform";
    } else if ((stage == GhostStage::None || stage == GhostStage::CreateAnimation) && !_mainAnimator) {
        missing = "its idle Animator (_mainAnimator)";
    } else if (stage >= GhostStage::ChangeCanvasTypeToShrink && stage <= GhostStage::ChangeParentToDefault && !_canvasScaler) {
        missing = "a CanvasScaler in the scene";
    } else if (stage == GhostStage::ChangeParentToDefault && !_realParent) {
        missing = "its parent on the panel";
    } else if ((stage == GhostStage::CreateAnimation || stage == GhostStage::WaitToPlay) && !_animator) {
        missing = "an Animation clip player";
    }
    if (!missing) return true;
    if (!_reportedMissing) {
        _reportedMissing = true;
        Engine::Log::Write("GhostAnimatorController on \"" + Owner().Name() + "\" has no " + missing +
                           "; the mascot stays where it is");
    }
    return false;
}

void GhostAnimatorController::RememberScaleAndShrink() {
    _scaleBefore = _canvasScaler->Owner().GetTransform().LocalScale().x;
    _ownMatchMode = _canvasScaler->screenMatchMode;
    _canvasScaler->screenMatchMode = Engine::ScreenMatchMode::Shrink;
}

// The scene keeps its own layout: the scaler goes back to the mode it was authored with.
void GhostAnimatorController::MeasureShrunkScaleAndRestore() {
    _scaleAfter = _canvasScaler->Owner().GetTransform().LocalScale().x;
    _canvasScaler->screenMatchMode = _ownMatchMode;
}

void GhostAnimatorController::MoveUnderCanvas() {
    if (_scaleBefore > 0.0f && _scaleAfter > 0.0f) CanvasScale = _scaleAfter / _scaleBefore;
    _realParent = Owner().Parent();
    MoveKeepingPlace(Owner(), _canvasScaler->Owner());
    Owner().SetAsFirstSibling();
}

void GhostAnimatorController::MoveBackToPanel() {
    MoveKeepingPlace(Owner(), *_realParent.Get());
    Owner().SetAsFirstSibling();
}

float GhostAnimatorController::CurrentStartScale() const {
    const Engine::PixelRect area = Engine::GameAreaOf({Engine::Application::ScreenWidth(), Engine::Application::ScreenHeight()});
    const Engine::Vec2 reference = _canvasScaler ? _canvasScaler->referenceResolution : Engine::Vec2{1.0f, 1.0f};
    if (area.width <= 0 || area.height <= 0 || !(reference.x > 0.0f) || !(reference.y > 0.0f)) return 2.0f * CanvasScale;
    const float screenAspect = static_cast<float>(area.height) / static_cast<float>(area.width);
    return StartScale(screenAspect, reference.y / reference.x, CanvasScale);
}

// The flight is a clip of its own beside the empty default one: the default clip keeps playing
// (still) until the flight is asked for, so the mascot waits at the centre for as long as that takes.
bool GhostAnimatorController::CreateAnimation() {
    if (!_animator->Clip() || !_animator->Play(NULL_CLIP)) {
        if (!_reportedMissing) {
            _reportedMissing = true;
            Engine::Log::Write("GhostAnimatorController on \"" + Owner().Name() + "\" needs a default clip and a clip \"" +
                               NULL_CLIP + "\"; the mascot stays where it is");
        }
        return false;
    }
    const float delta = _delta;
    const Engine::Vec2 from = _rect->anchoredPosition;
    const float startScale = CurrentStartScale();
    _animationPosKeysY = {Key(FLIGHT_START - delta, from.y), Key(TOP_TIME - delta, TOP_Y), Key(DIP_TIME - delta, DIP_Y),
                          Key(REST_TIME - delta, REST_Y)};
    _animationPosKeysX = {Key(FLIGHT_START - delta, from.x), Key(TOP_TIME - delta, REST_X), Key(SIDE_END_TIME - delta, REST_X)};
    _animationScaleKeys = {Key(FLIGHT_START - delta, startScale), Key(TOP_TIME - delta, SHRUNK_SCALE),
                           Key(SCALE_END_TIME - delta, 1.0f)};
    GetTransform().SetLocalScale({startScale, startScale, startScale});

    auto flight = std::make_shared<Engine::AnimationClip>(*_animator->Clip());
    flight->name = FLIGHT_CLIP;
    flight->ClearCurves();
    flight->wrapMode = Engine::WrapMode::Once;
    flight->SetCurve("", "RectTransform", "anchoredPosition.x", Engine::AnimationCurve(_animationPosKeysX));
    flight->SetCurve("", "RectTransform", "anchoredPosition.y", Engine::AnimationCurve(_animationPosKeysY));
    flight->SetCurve("", "Transform", "localScale.x", Engine::AnimationCurve(_animationScaleKeys));
    flight->SetCurve("", "Transform", "localScale.y", Engine::AnimationCurve(_animationScaleKeys));
    flight->SetLength(std::max({_animationPosKeysX.back().time, _animationPosKeysY.back().time, _animationScaleKeys.back().time}));
    _animator->AddClip(std::move(flight), FLIGHT_CLIP);
    return true;
}

void GhostAnimatorController::PlayWhenAsked() {
    if (!_needPlay) return;
    _needPlay = false;
    _animator->Play(FLIGHT_CLIP);
    _flown = true;
    _ghostStage = GhostStage::Complete;
}

void GhostAnimatorController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GhostAnimatorController>([](auto& t) {
        t.Field("_mainAnimator", &GhostAnimatorController::_mainAnimator)
            .Field("_delta", &GhostAnimatorController::_delta)
            .Method("Play", &GhostAnimatorController::Play)
            .Method("SetupGhost", &GhostAnimatorController::SetupGhost);
    });
}

namespace {
const bool registered = Engine::ResetHooks::Add("mascot canvas scale", [] { GhostAnimatorController::CanvasScale = 1.0f; });
}  // namespace

}  // namespace UITemplate
