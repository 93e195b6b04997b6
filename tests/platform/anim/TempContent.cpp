/*
 * Points the content root at a fresh temporary folder and undoes that on destruction, clearing the
 * animation cache both times so that no asset outlives the root it was loaded from.
 */
#include "TempContent.h"

#include "platform/anim/AnimationAssets.h"
#include "platform/core/Resources.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace AnimTest {

TempContent::TempContent() : _previousRoot(Engine::Resources::ContentRoot()) {
    static std::atomic<int> counter = 0;
    // The process id separates test runs side by side, the counter separates objects within one
    // run.
    _folder = std::filesystem::temp_directory_path() /
              ("pathwell-anim-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_folder);
    Engine::Resources::SetContentRoot(_folder);
    Engine::AnimationAssets::ClearCache();
}

TempContent::~TempContent() {
    Engine::Resources::SetContentRoot(_previousRoot);
    Engine::AnimationAssets::ClearCache();
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void TempContent::Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = _folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace AnimTest
