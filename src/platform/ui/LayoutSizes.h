// The sizes an object asks of the layout along one axis: minimum, preferred and flexible (a
// share of the space left over). They come from its content (a layout group's children, a
// text's string) and are overridden by a LayoutElement on the object; an object with neither
// asks for nothing (all 0).
#pragma once

namespace Engine {

class GameObject;

struct AxisSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// What `object` asks for along axis 0 (width) or 1 (height); preferred is never below min.
AxisSizes LayoutSizesOf(GameObject& object, int axis);

// True when `object` takes part in its parent's layout: active, a UI object, and not
// excluded by an enabled LayoutElement with ignoreLayout.
bool TakesPartInLayout(const GameObject& object);

}  // namespace Engine
