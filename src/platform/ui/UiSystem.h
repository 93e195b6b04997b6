// The UI's part of every frame, plugged into the world at the start of the frame (before any
// Update, so hit tests and IsPointerOverUi see this frame's input): the layout pass, the draw
// list, the fades of graphics (one frame on), then the current EventSystem's events. The
// canvas drawer lays out once more before drawing, so changes made during the frame show.
#pragma once

#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"

#include <cstdint>

namespace Engine {

class World;

class UiSystem {
public:
    // Adds the start-of-frame step to `world`, which must outlive this object.
    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Runs the start-of-frame step now (the world calls it each frame).
    void BeginFrame();
    // Lays out every canvas and rebuilds the draw list for the current screen.
    void Refresh();

    const UiDrawList& DrawList() const { return _drawList; }
    // The size of the screen the UI is laid out for, pixels.
    static Vec2 ScreenSize();

private:
    World& _world;
    uint64_t _systemId;
    UiLayout _layout;
    UiDrawList _drawList;
};

}  // namespace Engine
