// A scroll view: dragging moves the `content` rectangle inside the `viewport` (its own object
// when unset) horizontally and/or vertically. Clamped movement keeps the content covering the
// viewport (content smaller than the viewport stays at its top-left); after a release the
// content keeps moving with the drag's speed and slows down by decelerationRate per second
// when inertia is on. The mouse wheel and the arrow keys move it by scrollSensitivity units a
// line, Page Up and Page Down by most of the viewport's height (every active scroll view that
// can move that way: a screen shows one list). Scrolling works in the viewport's canvas units,
// on real time.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/DragHandler.h"

namespace Engine {

enum class MovementType { Unrestricted, Clamped };

template <>
struct EnumNames<MovementType> {
    static const std::vector<std::pair<MovementType, const char*>>& Get();
};

class ScrollRect : public Component, public DragHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    float scrollSensitivity = 120.0f;  // canvas units per wheel notch or arrow key

    // Where the content may be moved by `delta` (canvas units) and still obey the movement type.
    Vec2 ClampedDelta(Vec2 delta) const;

    void OnBeginDrag(const DragEventData& data) override;
    void OnDrag(const DragEventData& data) override;
    void OnEndDrag(const DragEventData& data) override;
    void LateUpdate() override;

    static void Register(ComponentRegistry& registry);

private:
    RectTransform* Content() const;
    RectTransform* Viewport() const;
    // Screen pixels per viewport unit (the canvas scale times the scales above the viewport).
    float PixelsPerUnit() const;
    // Moves the content by `delta` as far as allowed; returns how far it moved.
    Vec2 MoveContent(Vec2 delta);
    // Moves the content by the wheel and key scrolling of this frame.
    void ApplyScrollInput();

    bool _dragging = false;
    Vec2 _velocity;  // canvas units per second, kept after a release while inertia runs
};

}  // namespace Engine
