// The transform of a UI object: a rectangle placed inside its parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of its own size), an anchored position and a size
// delta, in canvas units with y up. The UI layout pass turns these into the local position.
#pragma once

#include "platform/core/Transform.h"

namespace Engine {

class RectTransform : public Transform {
public:
    using Transform::Transform;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // Lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // The rectangle in this object's own space (origin at the pivot) for a parent of `parentSize`.
    Rect LocalRect(Vec2 parentSize) const;
    // Where the pivot lies in the parent's space, whose origin is the parent's pivot, for a
    // parent rectangle `parentRect` given in that space.
    Vec2 PivotInParent(Rect parentRect) const;

    // Rectangle computed by the last layout pass (own space) and its size; valid after a layout.
    Rect LaidOutRect() const { return _laidOut; }
    void SetLaidOutRect(Rect r) { _laidOut = r; }

private:
    Rect _laidOut{-50.0f, -50.0f, 100.0f, 100.0f};
};

}  // namespace Engine
