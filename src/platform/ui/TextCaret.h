// The blinking bar of a text field, drawn where the next typed character goes: after the last
// character of the Text on its parent object, or where the text's alignment starts a line when
// the text is empty. Its rectangle must cover the parent's (anchors 0 to 1, no offsets) so the
// two share one space. It blinks on real time from the moment it is shown, so it keeps blinking
// while the game is paused.
#pragma once

#include "platform/ui/Graphic.h"

namespace Engine {

class Text;

class TextCaret : public Graphic {
    ENGINE_COMPONENT(TextCaret)
public:
    float width = 4.0f;        // canvas units
    float blinkPeriod = 1.0f;  // seconds of real time for one on-and-off cycle; 0 keeps it on

    // Starts showing it, in the lit half of its blink.
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }
    // True when shown and lit at this frame's real time.
    bool IsLit() const;
    // The bar in own space, from the parent Text's mesh as last laid out.
    Rect BarRect() const;
    // Canvas units the bar takes after the text, the gaps beside it included.
    float Room() const;

    void PopulateMesh(std::vector<Vertex>& quads) override;
    bool Raycast(Vec2) const override { return false; }

    static void Register(ComponentRegistry& registry);

private:
    Text* ParentText() const;

    bool _shown = false;
    double _shownAt = 0.0;
};

}  // namespace Engine
