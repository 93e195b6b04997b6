// Reading a whole outside file within a size limit: what is read, and the reason given for a
// file that is missing, too large, a folder or a device that never ends.
#include "platform/base/FileText.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr size_t LIMIT = 100;

TEST(FileText, ReadsWithinTheLimitAndSaysWhyNot) {
    TestSupport::TempFolder folder;
    struct Case {
        const char* name;
        std::filesystem::path file;
        const char* problem;  // empty: read whole
        bool missing = false;
    };
    const Case cases[] = {
        {"an empty file", folder.Write("empty", ""), ""},
        {"a file of exactly the limit", folder.Write("full", std::string(LIMIT, 'x')), ""},
        {"one byte over the limit", folder.Write("over", std::string(LIMIT + 1, 'x')), "is 101 bytes, more than the 100 allowed"},
        {"no such file", folder.Path() / "absent", "cannot be opened (no such file)", true},
        {"a folder", folder.Path(), "is not a regular file"},
        {"a device without end", "/dev/zero", "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::FileText read = Engine::ReadFileText(c.file, LIMIT);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.missing, c.missing);
        EXPECT_EQ(Engine::CheckFileSize(c.file, LIMIT), c.problem);
        if (std::string(c.problem).empty()) {
            ASSERT_TRUE(read.bytes);
            EXPECT_EQ(read.bytes->size(), std::filesystem::file_size(c.file));
        } else {
            EXPECT_FALSE(read.bytes);
        }
    }
}

TEST(FileText, KeepsEveryByteOfABinaryFile) {
    TestSupport::TempFolder folder;
    std::string bytes;
    for (int i = 0; i < 256 * 300; ++i) bytes.push_back(static_cast<char>(i % 256));  // longer than one read chunk
    const Engine::FileText read = Engine::ReadFileText(folder.Write("binary", bytes), bytes.size());
    ASSERT_TRUE(read.bytes) << read.problem;
    EXPECT_EQ(*read.bytes, bytes);
}

}  // namespace
