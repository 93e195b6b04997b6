// A one-line text field the player types into. A tap on it starts an edit: text input is
// switched on (a phone shows its on-screen keyboard), the caret blinks after the text, and
// each frame's typed text is added (several code points at once; an input method's composed
// text arrives as typed text), code point by code point, as long as the filter accepts it and
// the character limit allows. Backspace removes the last code point. Enter, or a press
// anywhere else (which takes the selection away), ends the edit and calls onEndEdit with the
// text. The back key (Escape) cancels the edit, brings back the text from before it and is
// used up, so the screen under the field stays open. A field that is turned off cancels its
// edit. While no text is shown, the placeholder is.
// A text longer than its box widens the box (the text component should be one line, left
// aligned, and the field masked): to the left while editing, so the end where typing goes stays
// in view, and to the right otherwise, so the name is read from its start.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <string>

namespace Engine {

class Text;
class TextCaret;

class InputField : public Selectable {
    ENGINE_COMPONENT(InputField)
public:
    Ref<Text> textComponent;   // shows the text (always as plain text: typed markup stays text)
    Ref<Graphic> placeholder;  // shown while the text is empty; may be empty
    Ref<TextCaret> caret;      // shown while editing; may be empty
    int characterLimit = 0;    // most code points the text may hold; 0 for no limit
    UiEvent<const std::string&> onEndEdit;
    // Decides whether a typed code point is taken; empty takes every one. Control characters
    // are never taken.
    std::function<bool(char32_t)> characterFilter;

    // The text as it stands (UTF-8), typed but uncommitted edits included.
    const std::string& GetText() const { return _text; }
    // Shows `text` (cut at the limit) with no event; an edit under way is cancelled first.
    void SetText(const std::string& text);
    bool IsEditing() const { return _editing; }
    // Starts an edit, as a tap does (nothing when not interactable or already editing).
    void BeginEdit();
    // Ends the edit keeping the text and calls onEndEdit, as Enter does.
    void CommitEdit();
    // Ends the edit with the text from before it, as the back key does; no event.
    void CancelEdit();

    void Start() override;
    // Applies this frame's typing, then fits the text's box to the text.
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDeselect() override;

    static void Register(ComponentRegistry& registry);

private:
    // Applies this frame's typed text and editing keys; stops at Enter.
    void ApplyTextEntries();
    void Type(const std::string& utf8);
    void Backspace();
    // Leaves the editing state: text input off, caret hidden, selection given up.
    void StopEditing();
    void Show(std::u32string codePoints);
    // Widens the text's box beyond its authored size by what the text lacks (see the file comment).
    void FitTextBox();

    std::u32string _codePoints;
    std::string _text;
    std::string _textBeforeEdit;
    bool _editing = false;
    Vec2 _authoredOffsetMin;  // the text box's offsets as authored, read at Start
    Vec2 _authoredOffsetMax;
    float _widening = 0.0f;   // canvas units added to the text box now
};

}  // namespace Engine
