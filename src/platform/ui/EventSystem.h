// Turns the pointer into UI events, once per frame before any Update (the UI system calls
// Process after the layout pass). It hit-tests the graphics front to back and then sends, in
// this order: OnPointerExit / OnPointerEnter when the object under the pointer changed; on a
// press OnDeselect (old selection), OnPointerDown, OnSelect (new selection); while held, the
// drag events once the press moved beyond pixelDragThreshold; on a release OnPointerUp, then
// OnPointerClick if the press and the release hit the same click handler, then OnEndDrag.
// Which object gets each event is decided as PointerHandler describes. One per scene; the one
// enabled last is Current().
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <cstdint>

namespace Engine {

class UiDrawList;

class EventSystem : public Component {
    ENGINE_COMPONENT(EventSystem)
public:
    int pixelDragThreshold = 10;  // screen pixels a press must move before it becomes a drag

    // The event system of the running scene, or null.
    static EventSystem* Current();

    // True when the pointer was over a UI raycast target at this frame's hit test, so world
    // input can ignore presses meant for buttons.
    bool IsPointerOverUi() const { return _pointerOverUi; }
    // The selected object (the last pressed selectable), or null.
    GameObject* CurrentSelected() const;
    // Makes `object` the selection (null clears it): OnDeselect to the old, OnSelect to the new.
    void SetSelected(GameObject* object);

    // Reads Input and sends this frame's events, hit-testing `list` (built this frame).
    void Process(const UiDrawList& list);

    void OnEnable() override;
    void OnDisable() override;

    static void Register(ComponentRegistry& registry);

private:
    // Each step takes the hit object by handle: a hook of an earlier step may destroy it.
    void UpdateHover(ObjectHandle hit);
    void Press(ObjectHandle hit);
    void Drag();
    void Release(ObjectHandle hit);
    GameObject* Resolve(ObjectHandle handle) const;

    bool _pointerOverUi = false;
    ObjectHandle _hover;      // object that got OnPointerEnter
    ObjectHandle _pressed;    // object that got OnPointerDown
    ObjectHandle _clickable;  // click handler under the press
    ObjectHandle _dragged;    // drag handler under the press
    ObjectHandle _selected;
    bool _pressActive = false;
    bool _dragging = false;
    Vec2 _pressPosition;
    Vec2 _lastPosition;
};

}  // namespace Engine
