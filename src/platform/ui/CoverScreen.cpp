// The screen-covering rectangle: centred on the screen, in the canvas's units.
#include "platform/ui/CoverScreen.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

namespace Engine {

void CoverScreen::Cover(Vec2 screen, PixelRect area, float scale) {
    RectTransform* rect = Owner().GetRectTransform();
    if (!rect || !(scale > 0.0f)) return;
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {screen.x / scale, screen.y / scale};
    // From the centre of the game area to the centre of the screen, y up.
    const float areaCentreX = static_cast<float>(area.x) + static_cast<float>(area.width) * 0.5f;
    const float areaCentreY = static_cast<float>(area.y) + static_cast<float>(area.height) * 0.5f;
    const Vec2 offset{screen.x * 0.5f - areaCentreX, areaCentreY - screen.y * 0.5f};
    rect->anchoredPosition = {offset.x / scale, offset.y / scale};
}

void CoverScreen::Register(ComponentRegistry& registry) { registry.Register<CoverScreen>([](auto&) {}); }

}  // namespace Engine
