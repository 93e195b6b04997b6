// A throwaway content root per test, under the system temporary folder.
#include "TempContent.h"

#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace LocalizationTest {

TempContent::TempContent() : _previousRoot(Engine::Resources::ContentRoot()) {
    std::random_device entropy;
    // The random number keeps test processes running at the same time out of each other's folders.
    _root = std::filesystem::temp_directory_path() / ("pathwell-localization-" + std::to_string(entropy()));
    std::filesystem::create_directories(_root / "resources");
    Engine::Resources::SetContentRoot(_root / "");
}

TempContent::~TempContent() {
    // The old root is restored before the folder goes, so Resources is not left pointing at a
    // deleted one. The error code overload keeps a failed removal from throwing out of the
    // destructor.
    Engine::Resources::SetContentRoot(_previousRoot);
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void TempContent::Write(std::string_view relativePath, std::string_view text) const {
    const std::filesystem::path file = _root / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << "could not write " << file;
    // A file rewritten within a test would otherwise be answered from the cache.
    Engine::Resources::ClearCache();
}

void TempContent::Remove(std::string_view relativePath) const {
    std::filesystem::remove(_root / relativePath);
    Engine::Resources::ClearCache();
}

}  // namespace LocalizationTest
