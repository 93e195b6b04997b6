// The main function of every test binary: GoogleTest with the listeners that start each case
// from a fresh class-wide state and fail it on an unexpected log line.
#include "support/FreshStateListener.h"
#include "support/UnexpectedLogListener.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    // Appended after the result printer: end events reach them first, so a failure they add is
    // printed with the case.
    listeners.Append(new TestSupport::FreshStateListener);
    listeners.Append(new TestSupport::UnexpectedLogListener);
    return RUN_ALL_TESTS();
}
