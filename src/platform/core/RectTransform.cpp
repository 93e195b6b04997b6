/*
 * Converts between two descriptions of one rectangle, position and size around a pivot or two
 * corner offsets, and places it within a parent. Only the position and size are stored; the
 * offsets are worked out from them on each call.
 */
#include "platform/core/RectTransform.h"

namespace Engine {

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.0f - pivot.x), anchoredPosition.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // The opposite corner is read before sizeDelta changes, since it is derived from it. With
    // corners at -50 and 50 and pivot 0.5, a new minimum of -30 gives size 80 and position 10, so
    // the maximum stays 50.
    const Vec2 max = OffsetMax();
    sizeDelta = {max.x - offset.x, max.y - offset.y};
    anchoredPosition = {offset.x + sizeDelta.x * pivot.x, offset.y + sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    sizeDelta = {offset.x - min.x, offset.y - min.y};
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

Rect RectTransform::LocalRect(Vec2 parentSize) const {
    // The size delta adds to the stretched span: parent 200, anchors 0 to 1 and delta -20 give
    // 180. With equal anchors the span is 0 and the delta is the whole size.
    const float width = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Vec2 RectTransform::PivotInParent(Rect parentRect) const {
    const float anchorX = parentRect.x + parentRect.width * anchorMin.x;
    const float anchorY = parentRect.y + parentRect.height * anchorMin.y;
    const float spanX = parentRect.width * (anchorMax.x - anchorMin.x);
    const float spanY = parentRect.height * (anchorMax.y - anchorMin.y);
    // The pivot sits at its fraction of the stretched area, moved by the anchored position.
    return {anchorX + spanX * pivot.x + anchoredPosition.x, anchorY + spanY * pivot.y + anchoredPosition.y};
}

}  // namespace Engine
