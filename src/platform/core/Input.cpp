/*
 * Turns pointer, key and text events into shared static state. BeginFrame empties the per-frame
 * part, the event calls that follow fill it, and readers see what has gathered until the next
 * BeginFrame.
 */
#include "platform/core/Input.h"

#include "platform/base/ResetHooks.h"

namespace Engine {

void Input::BeginFrame() {
    _pressed = false;
    _released = false;
    _backReleased = false;
    _scrollLines = {};
    _scrollPages = 0;
    _textEntries.clear();
}

void Input::PointerDown(Vec2 position) {
    _position = position;
    _pressed = true;
    _held = true;
}

void Input::PointerMove(Vec2 position) { _position = position; }

// A press and release within one frame leave both flags set but _held false, so a reader of the
// held state alone misses a quick tap.
void Input::PointerUp(Vec2 position) {
    _position = position;
    _released = true;
    _held = false;
}

void Input::BackKeyUp() {
    if (!_backHeld) return;
    _backHeld = false;
    _backReleased = true;
}

void Input::BackKey() {
    BackKeyDown();
    BackKeyUp();
}

void Input::TypeText(std::string_view utf8) {
    if (!utf8.empty()) _textEntries.push_back({TextEntry::Kind::Text, std::string(utf8)});
}

void Input::PressEditKey(TextEntry::Kind key) {
    if (key != TextEntry::Kind::Text) _textEntries.push_back({key, {}});
}

void Input::Reset() {
    // BeginFrame keeps the held states and the position, so they are cleared separately here.
    BeginFrame();
    _held = false;
    _backHeld = false;
    _position = {};
}

namespace {
const bool registered = ResetHooks::Add("input", Input::Reset);
}  // namespace

}  // namespace Engine
