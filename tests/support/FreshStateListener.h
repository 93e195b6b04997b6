// Starts every test case from a fresh process's class-wide state: before each case it runs the
// reset hooks every module added (the clock, the screen states, the language, the play state,
// event buses, ...), so a binary passes with all its cases in one process as it does one by one.
#pragma once

#include <gtest/gtest.h>

namespace TestSupport {

class FreshStateListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
};

}  // namespace TestSupport
