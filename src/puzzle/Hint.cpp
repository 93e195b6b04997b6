/*
 * Joins the hint action to a coroutine that uncovers the hidden pieces through their colour alone.
 * The action reaches ShowHint, and each coroutine it starts shares one cursor and one running
 * flag. The flag lets a single run advance the cursor, and the cursor outlives a stopped run, so a
 * later hint carries on from there.
 */
#include "puzzle/Hint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/draw/SpriteRenderer.h"
#include "puzzle/SoundManager.h"
#include "ui_state/GameEvents.h"

namespace {

void AddActiveBelow(Engine::GameObject& parent, std::vector<Engine::Ref<Engine::GameObject>>& out) {
    for (Engine::GameObject* child : parent.Children()) {
        // An inactive object hides its whole branch, so active children below it are left out too.
        if (!child->ActiveSelf()) continue;
        out.emplace_back(child);
        AddActiveBelow(*child, out);
    }
}

void Tint(Engine::GameObject& piece, Engine::Color color) {
    if (auto* sprite = piece.GetComponent<Engine::SpriteRenderer>()) sprite->color = color;
}

}  // namespace

void Hint::Awake() {
    _hintSubscription = UITemplate::GameEvents::OnHintAction.Subscribe([this] { ShowHint(); });
}

void Hint::OnDestroy() { UITemplate::GameEvents::OnHintAction.Unsubscribe(_hintSubscription); }

void Hint::Start() { CollectPieces(); }

// A stopped coroutine never reaches its own reset; with the flag left set, later hints would play
// the sound and reveal nothing.
void Hint::OnDisable() { _revealing = false; }

void Hint::CollectPieces() {
    if (_collected) return;
    _collected = true;
    AddActiveBelow(Owner(), _pieces);
    for (const auto& piece : _pieces) Tint(*piece.Get(), {hintColor.r, hintColor.g, hintColor.b, 0.0f});
}

void Hint::ShowHint() { StartCoroutine(Reveal()); }

Engine::Routine Hint::Reveal() {
    co_await Engine::NextFrame();
    CollectPieces();
    SoundManager::PlayClip(&SoundManager::HintSound);
    if (_revealing) co_return;
    _revealing = true;
    while (_next < _pieces.size()) {
        co_await Engine::NextFrame();
        // Time counts from the frame after a reveal, so two pieces are never closer than timeStep.
        _timer += Engine::Time::DeltaTime();
        // With a timeStep of 0.1 and frames of 0.04 s, the timer reads 0.04, 0.08, 0.12, so a
        // piece appears every third frame.
        if (_timer > timeStep) RevealNext();
    }
    _revealing = false;
}

void Hint::RevealNext() {
    // A piece destroyed meanwhile is passed over.
    if (Engine::GameObject* piece = _pieces[_next].Get()) Tint(*piece, hintColor);
    _timer = 0.0f;
    ++_next;
}

void Hint::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Hint>([](auto& t) { t.Field("timeStep", &Hint::timeStep).Field("hintColor", &Hint::hintColor); });
}
