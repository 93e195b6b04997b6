/*
 * Runs all registered reset hooks as each test case starts.
 */
#include "support/FreshStateListener.h"

#include "platform/base/ResetHooks.h"

namespace TestSupport {

void FreshStateListener::OnTestStart(const ::testing::TestInfo&) { Engine::ResetHooks::RunAll(); }

}  // namespace TestSupport
