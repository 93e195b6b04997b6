// How long a run took, printed by --timing in the window and headless: start-up to the end of
// the first frame, then the number of frames with the mean and slowest time one took (the
// game's work only, not the window's waiting between frames), and, when the runner marks it, how
// long closing took (saving, tearing down, until the runner returns).
#pragma once

#include <cstdint>

namespace App {

class FrameTiming {
public:
    // Starts the clock (the beginning of start-up).
    FrameTiming();
    // Counts a frame that began at `frameStart` (seconds of SdlPlatform::Now) and has just ended.
    void FrameEnded(double frameStart);
    // Closing begins now (the player closed the window or a quit was asked for).
    void ClosingStarted();
    // One line on standard output; closing is measured up to this call.
    void Print() const;

private:
    double _start = 0.0;
    double _firstFrame = 0.0;
    double _framesTotal = 0.0;
    double _slowest = 0.0;
    int64_t _frames = 0;
    int64_t _late = 0;  // frames longer than 1/60 s
    double _closingStart = -1.0;  // negative until closing starts
};

}  // namespace App
