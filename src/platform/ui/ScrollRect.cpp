// Scrolling: moving the content by drags, keeping it over the viewport, and inertia after a
// release.
#include "platform/ui/ScrollRect.h"

#include "platform/core/Input.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Below this speed (canvas units per second) inertia stops.
constexpr float REST_SPEED = 1.0f;
// A page scrolls this much of the viewport's height, so the last line stays in sight.
constexpr float PAGE_FRACTION = 0.9f;

// How far [min, max] (content edges) must move to cover [viewMin, viewMax] after `delta`;
// content smaller than the view is kept at the view's start edge (`startAtMax` for y: the top).
float CoverOffset(float min, float max, float viewMin, float viewMax, bool startAtMax) {
    if (max - min <= viewMax - viewMin) return startAtMax ? viewMax - max : viewMin - min;
    if (min > viewMin) return viewMin - min;
    if (max < viewMax) return viewMax - max;
    return 0.0f;
}

}  // namespace

const std::vector<std::pair<MovementType, const char*>>& EnumNames<MovementType>::Get() {
    static const std::vector<std::pair<MovementType, const char*>> names = {{MovementType::Unrestricted, "Unrestricted"},
                                                                             {MovementType::Clamped, "Clamped"}};
    return names;
}

RectTransform* ScrollRect::Content() const {
    GameObject* object = content.Get();
    return object ? object->GetRectTransform() : nullptr;
}

RectTransform* ScrollRect::Viewport() const {
    GameObject* object = viewport.Get();
    return object ? object->GetRectTransform() : Owner().GetRectTransform();
}

float ScrollRect::PixelsPerUnit() const {
    const RectTransform* view = Viewport();
    const float scale = view ? view->LossyScale().x : 1.0f;
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

Vec2 ScrollRect::ClampedDelta(Vec2 delta) const {
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    const RectTransform* box = Content();
    const RectTransform* view = Viewport();
    if (movementType == MovementType::Unrestricted || !box || !view) return delta;
    // The content's rectangle in the viewport's space (content is a child of the viewport).
    const Rect own = box->LaidOutRect();
    const Vec3 at = box->LocalPosition();
    const Rect viewRect = view->LaidOutRect();
    const float minX = at.x + own.x + delta.x;
    const float minY = at.y + own.y + delta.y;
    Vec2 fixedDelta = delta;
    if (horizontal) fixedDelta.x += CoverOffset(minX, minX + own.width, viewRect.x, viewRect.x + viewRect.width, false);
    if (vertical) fixedDelta.y += CoverOffset(minY, minY + own.height, viewRect.y, viewRect.y + viewRect.height, true);
    return fixedDelta;
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
    RectTransform* box = Content();
    if (!box) return {};
    const Vec2 allowed = ClampedDelta(delta);
    box->anchoredPosition = box->anchoredPosition + allowed;
    // The layout pass moves the local position next frame; keep reads consistent until then.
    const Vec3 at = box->LocalPosition();
    box->SetLocalPosition({at.x + allowed.x, at.y + allowed.y, at.z});
    if (allowed.x != delta.x) _velocity.x = 0.0f;
    if (allowed.y != delta.y) _velocity.y = 0.0f;
    return allowed;
}

void ScrollRect::OnBeginDrag(const DragEventData&) {
    _dragging = true;
    _velocity = {};
}

void ScrollRect::OnDrag(const DragEventData& data) {
    // Screen y grows downwards, canvas y upwards.
    const Vec2 delta = Vec2{data.delta.x, -data.delta.y} * (1.0f / PixelsPerUnit());
    const Vec2 moved = MoveContent(delta);
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds > 0.0f) _velocity = _velocity * 0.5f + moved * (0.5f / seconds);  // smooths uneven frames
}

void ScrollRect::OnEndDrag(const DragEventData&) {
    _dragging = false;
    if (!inertia) _velocity = {};
}

void ScrollRect::ApplyScrollInput() {
    const Vec2 lines = Input::ScrollLines();
    const int pages = Input::ScrollPages();
    if ((lines.x == 0.0f && lines.y == 0.0f && pages == 0) || _dragging) return;
    const RectTransform* view = Viewport();
    const float page = view ? view->LaidOutRect().height * PAGE_FRACTION : 0.0f;
    // Scrolling towards the top of a list shows what lies above: the content moves down.
    const float sensitivity = std::isfinite(scrollSensitivity) ? scrollSensitivity : 0.0f;
    const Vec2 delta{lines.x * sensitivity, -lines.y * sensitivity - static_cast<float>(pages) * page};
    _velocity = {};
    MoveContent(delta);
}

void ScrollRect::LateUpdate() {
    ApplyScrollInput();
    if (_dragging || !inertia || (_velocity.x == 0.0f && _velocity.y == 0.0f)) return;
    const float seconds = Time::UnscaledDeltaTime();
    const float rate = std::clamp(decelerationRate, 0.0f, 1.0f);
    _velocity = _velocity * std::pow(rate, seconds);
    if (_velocity.Length() < REST_SPEED) {
        _velocity = {};
        return;
    }
    MoveContent(_velocity * seconds);
}

void ScrollRect::Register(ComponentRegistry& registry) {
    registry.Register<ScrollRect>([](auto& t) {
        t.Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("movementType", &ScrollRect::movementType)
            .Field("inertia", &ScrollRect::inertia)
            .Field("decelerationRate", &ScrollRect::decelerationRate)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    });
}

}  // namespace Engine
