/*
 * Creates a uniquely named folder, writes files into it and deletes the whole tree on destruction.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <system_error>

namespace TestSupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pathwell-test-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, which then holds the folder's real name.
    const char* created = mkdtemp(pattern.data());
    EXPECT_NE(created, nullptr) << "cannot create a temporary folder from " << pattern;
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = _path / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Flushing pushes the buffered text out first, so that a failed write shows in the stream's
    // state.
    EXPECT_TRUE(out.flush()) << "cannot write " << file;
    return file;
}

}  // namespace TestSupport
