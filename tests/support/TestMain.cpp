// The main function of every test binary: SDL's dummy video and audio drivers and the build's
// content folder unless the caller chose others (no test opens a real window or sound device by
// accident, and a binary run by hand finds the content as under ctest), and GoogleTest with the
// listeners that start each case from a fresh class-wide state and fail it on an unexpected log
// line. The player's cache folder is pointed where nothing can be written, so a test that runs
// the game in a window without a cache folder of its own fails on the log line that says so
// instead of filling the real ~/.cache.
#include "support/FreshStateListener.h"
#include "support/UnexpectedLogListener.h"

#include <gtest/gtest.h>

#include <stdlib.h>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("PATHWELL_CONTENT", PATHWELL_CONTENT_DIR, 0);
    setenv("XDG_CACHE_HOME", "/dev/null/no-cache-for-tests", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // Appended after the result printer: end events reach them first, so a failure they add is
    // printed with the case.
    listeners.Append(new TestSupport::FreshStateListener);
    listeners.Append(new TestSupport::UnexpectedLogListener);
    return RUN_ALL_TESTS();
}
