// The game area: the screen clamped into the portrait shapes, centred, whole pixels.
#include "platform/render/GameArea.h"

#include <cmath>

namespace Engine {

PixelRect GameAreaOf(PixelSize screen) {
    if (screen.width <= 0 || screen.height <= 0) return {};
    int width = screen.width;
    int height = screen.height;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect > GAME_AREA_MAX_ASPECT) {
        width = static_cast<int>(std::lround(static_cast<float>(height) * GAME_AREA_MAX_ASPECT));
    } else if (aspect < GAME_AREA_MIN_ASPECT) {
        height = static_cast<int>(std::lround(static_cast<float>(width) / GAME_AREA_MIN_ASPECT));
    }
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

}  // namespace Engine
