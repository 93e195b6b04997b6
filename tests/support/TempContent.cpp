/*
 * Points the process-wide content root at a temporary folder and puts the old root back on
 * destruction. Each change of root or files ends by clearing the cache, so that later reads see
 * the new state. Nested objects must end in reverse order of creation, since each restores the
 * root it found.
 */
#include "support/TempContent.h"

#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace TestSupport {

TempContent::TempContent() : _previousRoot(Engine::Resources::ContentRoot()) {
    std::filesystem::create_directories(Root() / "resources");
    // Joining an empty path appends a separator: /tmp/x becomes /tmp/x/.
    Engine::Resources::SetContentRoot(Root() / "");
    Engine::Resources::ClearCache();
}

TempContent::~TempContent() {
    Engine::Resources::SetContentRoot(_previousRoot);
    Engine::Resources::ClearCache();
}

void TempContent::Write(std::string_view relativePath, std::string_view text) const {
    const std::filesystem::path file = Root() / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << "could not write " << file;
    out.close();
    Engine::Resources::ClearCache();
}

void TempContent::CopyShippedContent() const {
    const char* shipped = std::getenv("PATHWELL_CONTENT");
    // A failed ASSERT returns from this method only; the calling test goes on.
    ASSERT_NE(shipped, nullptr) << "the tests run with PATHWELL_CONTENT set";
    std::filesystem::copy(shipped, Root(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Engine::Resources::ClearCache();
}

void TempContent::Remove(std::string_view relativePath) const {
    std::filesystem::remove(Root() / relativePath);
    Engine::Resources::ClearCache();
}

}  // namespace TestSupport
