// A content root of its own for one test: a fresh temporary folder that becomes the resource
// root while the object lives (the previous root comes back afterwards), with helpers that write
// and remove files in it. Writing or removing a file forgets the cached resource documents.
#pragma once

#include "support/TempFolder.h"

#include <filesystem>
#include <string_view>

namespace TestSupport {

class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes `text` to `relativePath` under the root (folders are made as needed).
    void Write(std::string_view relativePath, std::string_view text) const;
    // Removes the file at `relativePath` under the root.
    void Remove(std::string_view relativePath) const;
    const std::filesystem::path& Root() const { return _folder.Path(); }
    // Copies the whole shipped content (PATHWELL_CONTENT) into the root, so a test can damage one
    // file of the real game.
    void CopyShippedContent() const;

private:
    TempFolder _folder;
    std::filesystem::path _previousRoot;
};

}  // namespace TestSupport
