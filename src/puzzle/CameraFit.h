// Fits the main camera to the screen's shape: levels are authored for 9:16; a narrower screen
// widens the view so the whole board stays visible, a wider one keeps the authored size.
#pragma once

class CameraFit {
public:
    // Fits the main camera to a screen of `width` x `height` pixels. The first call captures the
    // camera's authored size (plus a margin) as the base for every later fit.
    void Fit(int width, int height);

private:
    float _startSize = -1.0f;  // world units; negative until captured
};
