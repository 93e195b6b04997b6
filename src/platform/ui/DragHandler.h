// Marks a component that can be dragged (a scroll view). Once a press has moved by more than
// the event system's drag threshold, the nearest object from the pressed one upwards with an
// enabled drag handler gets OnBeginDrag, then OnDrag every frame the pointer moves and
// OnEndDrag at the release; the press then no longer counts as a click.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

struct DragEventData {
    Vec2 position;       // screen pixels, top-left origin, y down
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last drag event, screen pixels
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const DragEventData& data) = 0;
    virtual void OnDrag(const DragEventData& data) = 0;
    virtual void OnEndDrag(const DragEventData& data) = 0;
};

}  // namespace Engine
