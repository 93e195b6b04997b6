// The primary pointer (left mouse button or first touch), the back key, the scrolling asked
// for (mouse wheel, arrow and page keys) and text entry, as the game reads them each frame:
// pressed or released during this frame, held, the screen position, the lines and pages to
// scroll, the text typed and the editing keys pressed.
// The back key acts when it is let go, as a phone's back button does: holding it does nothing
// yet, and a release that follows no press seen by the game is ignored.
// The runner feeds platform events in; everything else only reads.
#pragma once

#include "platform/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One step of text entry: typed text (UTF-8, one or more code points; an input method's
// composed text arrives whole) or an editing key.
struct TextEntry {
    enum class Kind { Text, Backspace, Enter };
    Kind kind = Kind::Text;
    std::string text;  // Kind::Text only
    friend bool operator==(const TextEntry&, const TextEntry&) = default;
};

class Input {
public:
    static bool PointerPressedThisFrame() { return _pressed; }
    static bool PointerReleasedThisFrame() { return _released; }
    static bool PointerHeld() { return _held; }
    // Screen pixels, top-left origin, y down.
    static Vec2 PointerPosition() { return _position; }
    // True in the frame the back key was released after a press.
    static bool BackKeyReleasedThisFrame() { return _backReleased; }
    // Lines to scroll this frame (wheel notches, Up and Down keys); y > 0 towards the top of a
    // list, x > 0 towards its right end.
    static Vec2 ScrollLines() { return _scrollLines; }
    // Pages to scroll this frame (Page Up > 0, Page Down < 0).
    static int ScrollPages() { return _scrollPages; }
    // This frame's text entry, in the order it happened.
    static const std::vector<TextEntry>& TextEntries() { return _textEntries; }

    // Called by the runner: clears the per-frame flags before this frame's events.
    static void BeginFrame();
    static void PointerDown(Vec2 position);
    static void PointerMove(Vec2 position);
    static void PointerUp(Vec2 position);
    // The back key went down (key repeats are not passed on) or up.
    static void BackKeyDown() { _backHeld = true; }
    static void BackKeyUp();
    // A whole press and release within one frame, as a script's `back` line gives.
    static void BackKey();
    // Something drawn over the whole game (a full-screen advertisement) takes this frame's
    // pointer presses and releases, back key, scrolling and text entry once the UI has seen them: readers
    // later in the frame see none. The pointer's position and held state stay.
    static void ClaimFrame() { BeginFrame(); }
    // A screen that must be answered uses up this frame's back-key release: readers later in
    // the frame see none.
    static void TakeBackKey() { _backReleased = false; }
    static void Scroll(Vec2 lines) { _scrollLines = _scrollLines + lines; }
    static void ScrollPage(int pages) { _scrollPages += pages; }
    // Text typed this frame (UTF-8; empty text is ignored).
    static void TypeText(std::string_view utf8);
    // Backspace or Enter pressed this frame (held keys repeat).
    static void PressEditKey(TextEntry::Kind key);
    static void Reset();

private:
    static inline bool _pressed = false;
    static inline bool _released = false;
    static inline bool _held = false;
    static inline bool _backHeld = false;
    static inline bool _backReleased = false;
    static inline Vec2 _position;
    static inline Vec2 _scrollLines;
    static inline int _scrollPages = 0;
    static inline std::vector<TextEntry> _textEntries;
};

}  // namespace Engine
