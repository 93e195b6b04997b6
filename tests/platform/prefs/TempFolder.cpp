// mkdtemp gives each test its own folder, so parallel ctest runs never share a store.
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <system_error>

namespace TestSupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pathwell-prefs-XXXXXX").string();
    const char* created = mkdtemp(pattern.data());
    EXPECT_NE(created, nullptr) << "cannot create a temporary folder from " << pattern;
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

}  // namespace TestSupport
