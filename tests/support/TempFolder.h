// A fresh folder under the system's temporary directory for one test, removed with everything
// in it when the test ends. mkdtemp names it, so parallel test processes never share one.
#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes `text` to `name` inside the folder (its parent folders made) and returns the path;
    // a file that cannot be written fails the test.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

}  // namespace TestSupport
