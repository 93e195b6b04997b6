// The registry of reset hooks: every hook runs, in the order added, and adding a name again
// replaces its hook instead of running both.
#include "platform/base/ResetHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(ResetHooks, RunInOrderAndANameAddedAgainReplacesItsHook) {
    std::string ran;
    Engine::ResetHooks::Add("test: first", [&ran] { ran += "1"; });
    Engine::ResetHooks::Add("test: second", [&ran] { ran += "2"; });
    Engine::ResetHooks::Add("test: first", [&ran] { ran += "A"; });
    Engine::ResetHooks::RunAll();
    EXPECT_EQ(ran, "A2");
    // Leave harmless hooks behind: later cases run them too.
    Engine::ResetHooks::Add("test: first", [] {});
    Engine::ResetHooks::Add("test: second", [] {});
}

// The modules this binary links add their hooks as the program starts, before any case runs.
TEST(ResetHooks, TheGameModulesHaveAddedTheirs) {
    const std::vector<std::string> names = Engine::ResetHooks::Names();
    for (const char* name : {"time", "input", "application", "screen states", "scores", "language",
                             "puzzle play state", "sound bus"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

}  // namespace
