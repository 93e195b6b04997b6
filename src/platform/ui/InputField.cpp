// Editing a text field: starting and ending an edit, typed text with its filter and limit,
// and what the field shows.
#include "platform/ui/InputField.h"

#include "platform/app/TextInputSwitch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/RectTransform.h"
#include "platform/text/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCaret.h"

#include <algorithm>

namespace Engine {
namespace {

// Holds the text twice, as code points for editing and as UTF-8 for readers, and rewrites both in
// Show, which each change of the text passes through. While an edit runs, Update either cancels it
// on the back key or applies the typed entries; the box is then fitted in either case. Both ways
// out of an edit use StopEditing, which clears _editing before giving up the selection, so a
// deselect arriving during that step finds nothing left to commit. Start must come before the
// first fit, because it reads the authored offsets.
bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

void InputField::Start() {
    if (Text* text = textComponent.Get()) {
        text->richText = false;
        if (const RectTransform* box = text->Owner().GetRectTransform()) {
            _authoredOffsetMin = box->OffsetMin();
            _authoredOffsetMax = box->OffsetMax();
        }
        // The component's own string is the starting text, now cut to the limit.
        Show(Utf8::Decode(text->text));
    } else {
        Show(_codePoints);
    }
}

void InputField::SetText(const std::string& text) {
    // Has to come first: cancelling later would put the text from before the edit over the new
    // one.
    CancelEdit();
    Show(Utf8::Decode(text));
}

void InputField::Show(std::u32string codePoints) {
    if (characterLimit > 0 && codePoints.size() > static_cast<size_t>(characterLimit)) codePoints.resize(characterLimit);
    _codePoints = std::move(codePoints);
    _text = Utf8::Encode(_codePoints);
    if (Text* text = textComponent.Get()) text->text = _text;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(_codePoints.empty());
    // While typing the caret stays lit; it blinks again once the typing stops.
    if (TextCaret* bar = caret.Get(); bar && _editing) bar->Show();
}

void InputField::BeginEdit() {
    if (_editing || !IsActiveAndEnabled() || !IsInteractable()) return;
    _editing = true;
    _textBeforeEdit = _text;
    TextInputSwitch::Start();
    if (TextCaret* bar = caret.Get()) bar->Show();
    // The field holds the selection while editing, so a press anywhere else ends the edit.
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(&Owner());
}

void InputField::CommitEdit() {
    if (!_editing) return;
    // Ends the edit before the event, so a listener may call SetText or BeginEdit as on an idle
    // field.
    StopEditing();
    onEndEdit.Invoke(_text);
}

void InputField::CancelEdit() {
    if (!_editing) return;
    StopEditing();
    // _editing is already false here, so Show does not light the hidden caret again.
    Show(Utf8::Decode(_textBeforeEdit));
}

void InputField::StopEditing() {
    _editing = false;
    TextInputSwitch::Stop();
    if (TextCaret* bar = caret.Get()) bar->Hide();
    EventSystem* events = EventSystem::Current();
    // After a press elsewhere the selection may belong to another object, which must keep it.
    if (events && events->CurrentSelected() == &Owner()) events->SetSelected(nullptr);
}

void InputField::Update() {
    Selectable::Update();
    if (_editing) {
        if (Input::BackKeyReleasedThisFrame()) {
            Input::TakeBackKey();
            CancelEdit();
        } else {
            ApplyTextEntries();
        }
    }
    FitTextBox();
}

// Takes the previous widening out of the laid-out width to get the authored one back, otherwise
// the box would grow on each pass. With 200 authored, a text of 226 and caret room 4, the widening
// is 30: the left offset moves by -30 while editing. Afterwards the caret room drops out and the
// right offset moves by +26.
void InputField::FitTextBox() {
    Text* text = textComponent.Get();
    RectTransform* box = text ? text->Owner().GetRectTransform() : nullptr;
    if (!box) return;
    const float caretRoom = _editing && caret.Get() ? caret.Get()->Room() : 0.0f;
    const float authoredWidth = box->LaidOutRect().width - _widening;
    _widening = std::max(0.0f, text->PreferredSize().x + caretRoom - authoredWidth);
    const float toTheLeft = _editing ? _widening : 0.0f;
    box->SetOffsetMin({_authoredOffsetMin.x - toTheLeft, _authoredOffsetMin.y});
    box->SetOffsetMax({_authoredOffsetMax.x + _widening - toTheLeft, _authoredOffsetMax.y});
}

void InputField::ApplyTextEntries() {
    for (const TextEntry& entry : Input::TextEntries()) {
        switch (entry.kind) {
            case TextEntry::Kind::Text: Type(entry.text); break;
            case TextEntry::Kind::Backspace: Backspace(); break;
            // Entries after Enter in the same frame are dropped; the text has already been handed
            // to onEndEdit.
            case TextEntry::Kind::Enter: CommitEdit(); return;
        }
    }
}

// A refused code point is skipped, but a full field ends the loop. With limit 5, a letters-only
// filter and "abcd" in the field, typing "1ef" gives "abcde".
void InputField::Type(const std::string& utf8) {
    std::u32string codePoints = _codePoints;
    for (const char32_t c : Utf8::Decode(utf8)) {
        if (characterLimit > 0 && codePoints.size() >= static_cast<size_t>(characterLimit)) break;
        if (IsControlCharacter(c) || (characterFilter && !characterFilter(c))) continue;
        codePoints.push_back(c);
    }
    Show(std::move(codePoints));
}

// Works on code points, since dropping one UTF-8 byte could leave a broken sequence.
void InputField::Backspace() {
    if (_codePoints.empty()) return;
    std::u32string codePoints = _codePoints;
    codePoints.pop_back();
    Show(std::move(codePoints));
}

void InputField::OnDisable() {
    CancelEdit();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(const PointerEventData&) { BeginEdit(); }

// After Enter or the back key the edit is already over and CommitEdit returns at once.
void InputField::OnDeselect() {
    Selectable::OnDeselect();
    CommitEdit();
}

void InputField::Register(ComponentRegistry& registry) {
    registry.Register<InputField>([](auto& t) {
        DescribeSelectable(t);
        t.Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("caret", &InputField::caret)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("onEndEdit", &InputField::onEndEdit);
    });
}

}  // namespace Engine
