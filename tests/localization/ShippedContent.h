// Makes the game's own content folder (PATHWELL_CONTENT, set for every test) the resource root
// while the object lives, for tests that check the shipped data.
#pragma once

#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace LocalizationTest {

class ShippedContent {
public:
    ShippedContent() : _previousRoot(Engine::Resources::ContentRoot()) {
        const char* root = std::getenv("PATHWELL_CONTENT");
        EXPECT_NE(root, nullptr) << "the tests run with PATHWELL_CONTENT set";
        _root = root ? root : "content";
        Engine::Resources::SetContentRoot(_root);
    }
    ~ShippedContent() { Engine::Resources::SetContentRoot(_previousRoot); }
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
    std::filesystem::path _previousRoot;
};

}  // namespace LocalizationTest
