// A content folder of its own for one test: files written into a fresh temporary folder that
// becomes the content root while the object lives; the previous root comes back afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace AnimTest {

class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes `text` to `path` (a resource path) under the folder.
    void Write(const std::string& path, const std::string& text) const;

private:
    std::filesystem::path _folder;
    std::filesystem::path _previousRoot;
};

}  // namespace AnimTest
