/*
 * Keeps the authored width in view by enlarging the camera's captured size on screens narrower
 * than 9:16.
 */
#include "puzzle/CameraFit.h"

#include "platform/draw/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

// Aspect ratio (width / height) of the 9:16 screen the levels are authored for.
constexpr float AUTHORED_ASPECT = 0.5625f;
constexpr float CAMERA_MARGIN = 0.4f;

}  // namespace

void CameraFit::Fit(int width, int height) {
    Engine::Camera* main = Engine::Camera::Main();
    if (!main || height <= 0) return;
    if (std::fabs(_startSize - -1.0f) < 0.01f) _startSize = main->orthographicSize + CAMERA_MARGIN;
    // A 1080 x 2400 screen gives 0.45 / 0.5625 = 0.8, so the size grows by 1 / 0.8 = 1.25.
    const float factor = std::clamp((static_cast<float>(width) / static_cast<float>(height)) / AUTHORED_ASPECT, 0.0f, 1.0f);
    if (factor <= 0.0f) return;
    main->orthographicSize = _startSize / factor;
}
