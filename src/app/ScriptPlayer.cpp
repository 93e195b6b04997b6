/*
 * Turns script commands into input calls and a plan for the coming frame. BeforeFrame first
 * settles what earlier frames left over (a tap's release, then a frame wait, then a timed wait),
 * and after that feeds commands to RunCommand until one ends the batch. Input commands take effect
 * at once, while screenshots, dumps and quitting are only noted in the plan for the caller to
 * carry out.
 */
#include "app/ScriptPlayer.h"

#include "app/ScreenPoints.h"
#include "platform/base/Log.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"

namespace App {
namespace {

using Kind = ScriptCommand::Kind;

Engine::Vec2 ScreenPoint(float x, float y, bool world) { return world ? WorldToScreen({x, y}) : Engine::Vec2{x, y}; }

void ClickObject(const std::string& name) {
    Engine::GameObject* object = Engine::World::Current().Find(name);
    if (!object) {
        Engine::Log::Write("Script: no active object named \"" + name + "\" to click");
        return;
    }
    Engine::PointerEventData data;
    // The click goes straight to the components with default event data, so the object's place on
    // screen plays no part.
    for (Engine::Component* component : object->GetComponents<Engine::Component>()) {
        if (component->IsActiveAndEnabled()) component->OnPointerClick(data);
    }
}

void PressKey(ScriptCommand::KeyName key) {
    switch (key) {
        case ScriptCommand::KeyName::Enter: Engine::Input::PressEditKey(Engine::TextEntry::Kind::Enter); break;
        case ScriptCommand::KeyName::Backspace: Engine::Input::PressEditKey(Engine::TextEntry::Kind::Backspace); break;
        case ScriptCommand::KeyName::Escape: Engine::Input::BackKey(); break;
    }
}

bool IsWorld(Kind kind) {
    return kind == Kind::PressWorld || kind == Kind::MoveWorld || kind == Kind::ReleaseWorld || kind == Kind::TapWorld;
}

}  // namespace

ScriptPlayer::FramePlan ScriptPlayer::BeforeFrame(double unscaledTime) {
    FramePlan plan;
    if (_releasePending) {
        // The point is converted again here, so a world tap releases at its world point even if
        // the view moved after the press.
        Engine::Input::PointerUp(ScreenPoint(_releaseX, _releaseY, _releaseWorld));
        _releasePending = false;
        // The release takes this frame's whole turn: after a tap in frame 1, the next command runs
        // in frame 3 at the earliest.
        return plan;
    }
    if (_waitFrames > 0) {
        --_waitFrames;
        return plan;
    }
    if (_waitUntil >= 0.0) {
        if (unscaledTime < _waitUntil) return plan;
        _waitUntil = -1.0;
    }
    while (_next < _commands.size()) {
        const ScriptCommand& command = _commands[_next++];
        if (command.kind == Kind::Wait) {
            _waitFrames = command.frames;
            // Wait 3 met before frame 10 holds frames 10, 11 and 12, and the next command runs
            // before frame 13. Wait 0 goes straight on to the next command.
            if (_waitFrames > 0) {
                --_waitFrames;  // this frame is the first one waited
                return plan;
            }
            continue;
        }
        if (command.kind == Kind::WaitSeconds) {
            // The deadline is first tested on the next call, so even a zero wait ends this batch.
            _waitUntil = unscaledTime + command.x;
            return plan;
        }
        RunCommand(command, plan);
        if (_releasePending || plan.quit) return plan;
    }
    return plan;
}

void ScriptPlayer::RunCommand(const ScriptCommand& command, FramePlan& plan) {
    const bool world = IsWorld(command.kind);
    switch (command.kind) {
        case Kind::Press:
        case Kind::PressWorld: Engine::Input::PointerDown(ScreenPoint(command.x, command.y, world)); break;
        case Kind::Move:
        case Kind::MoveWorld: Engine::Input::PointerMove(ScreenPoint(command.x, command.y, world)); break;
        case Kind::Release:
        case Kind::ReleaseWorld: Engine::Input::PointerUp(ScreenPoint(command.x, command.y, world)); break;
        case Kind::Tap:
        case Kind::TapWorld:
            Engine::Input::PointerDown(ScreenPoint(command.x, command.y, world));
            _releasePending = true;
            _releaseX = command.x;
            _releaseY = command.y;
            _releaseWorld = world;
            break;
        case Kind::Click: ClickObject(command.text); break;
        case Kind::Back: Engine::Input::BackKey(); break;
        case Kind::Type: Engine::Input::TypeText(command.text); break;
        case Kind::Key: PressKey(command.key); break;
        case Kind::Screenshot:
            plan.draw = true;
            plan.screenshots.push_back(command.text);
            break;
        case Kind::Dump: plan.dumps.push_back(command.text); break;
        case Kind::Quit: plan.quit = true; break;
        // BeforeFrame handles both waits itself and never passes them here.
        case Kind::Wait:
        case Kind::WaitSeconds: break;
    }
}

}  // namespace App
