/*
 * Gathers frame times in seconds from SdlPlatform::Now and prints them in milliseconds as one
 * line. The object must be made at the beginning of start-up, because the first frame's figure
 * counts from construction.
 */
#include "app/FrameTiming.h"

#include "platform/app/SdlPlatform.h"

#include <algorithm>
#include <cstdio>

namespace App {
namespace {

constexpr double SIXTIETH_OF_A_SECOND = 1.0 / 60.0;

}  // namespace

FrameTiming::FrameTiming() : _start(Engine::SdlPlatform::Now()) {}

void FrameTiming::FrameEnded(double frameStart) {
    const double now = Engine::SdlPlatform::Now();
    const double took = now - frameStart;
    if (_frames == 0) _firstFrame = now - _start;
    _framesTotal += took;
    _slowest = std::max(_slowest, took);
    // A frame of 20 ms counts as late; one of exactly 1/60 s does not.
    if (took > SIXTIETH_OF_A_SECOND) ++_late;
    ++_frames;
}

void FrameTiming::ClosingStarted() { _closingStart = Engine::SdlPlatform::Now(); }

void FrameTiming::Print() const {
    // The mean is given as 0 when no frame ran, which avoids dividing by zero.
    std::printf("timing: start-up to first frame %.2f ms, %lld frames, mean %.3f ms, slowest %.3f ms, %lld over 1/60 s",
                _firstFrame * 1000.0, static_cast<long long>(_frames), _frames ? _framesTotal / _frames * 1000.0 : 0.0,
                _slowest * 1000.0, static_cast<long long>(_late));
    if (_closingStart >= 0.0) std::printf(", closing %.2f ms", (Engine::SdlPlatform::Now() - _closingStart) * 1000.0);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace App
