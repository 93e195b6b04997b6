// The layout pass: for every root canvas, the canvas rectangle is the game area (the screen, or
// its portrait middle in a window of another shape, see GameArea) in canvas units (pixels /
// scale factor) with its centre at the game area's centre; a direct child with CoverScreen
// gets the whole screen instead. Every UI object
// below gets its rectangle from its parent's (anchors, pivot, anchored position, size delta),
// parents first. Content size fitters size an object just before its rectangle is computed;
// layout groups place their children just after. Each object's local position is set to where
// its pivot lies in its parent, and the canvas object's local scale to the scale factor, so
// transform reads give canvas units below the canvas and screen pixels (y up) at its root.
#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace Engine {

class Canvas;
class GameObject;
class World;

class UiLayout {
public:
    // Lays out every active root canvas of `world` for a screen of `screenPixels`.
    void Run(const World& world, Vec2 screenPixels);
    // Lays out one canvas and everything below it.
    static void LayOutCanvas(Canvas& canvas, Vec2 screenPixels);

private:
    static void LayOutObject(GameObject& object, Rect parentRect, float scaleFactor, bool active);

    std::vector<Canvas*> _canvases;  // reused every frame
};

}  // namespace Engine
