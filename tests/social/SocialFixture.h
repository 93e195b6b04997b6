// Fixture of the social tests: the real game in-process with a scripted game service installed,
// the player's permission set as a test needs it, and the facade's component made on demand.
#pragma once

#include "social/SocialFunctions.h"
#include "support/FakeGameService.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

class SocialFixture : public ::testing::Test {
protected:
    // Stores the player's answer to the sign-in prompt as the prompt does.
    void Allow(bool allowed);
    // Makes an object carrying a SocialFunctions (as a scene's long-lived list would) and runs
    // one frame, so its start has run.
    UITemplate::SocialFunctions* StartFacade(const std::string& name = "Social");

    TestSupport::GameHarness game;
    TestSupport::FakeGameService service;  // after the harness: it installs itself
    TestSupport::LogGuard log;
};
