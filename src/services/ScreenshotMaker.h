// The moment before a store screenshot is taken at a given size: the screenshot tool raises
// BeforeScreenshot so the game can fit its camera to that size first. The game itself never
// raises it.
#pragma once

#include "platform/base/Event.h"

namespace UITemplate {

class ScreenshotMaker {
public:
    // Width and height of the coming screenshot, pixels.
    static inline Engine::Event<int, int> BeforeScreenshot;

    // Back to a fresh process: no listeners (tests).
    static void Reset() { BeforeScreenshot = {}; }
};

}  // namespace UITemplate
