// One game per data folder: the first lock holds, a second one sees the folder in use until the
// first goes, and an odd lock file never blocks nor passes for a lock.
#include "platform/prefs/DataFolderLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

namespace {

using Engine::DataFolderLock;
namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondLockOnTheFolderSeesItInUseUntilTheFirstGoes) {
    TestSupport::TempFolder folder;
    const fs::path data = folder.Path() / "new" / "pathwell";  // created by the lock
    auto first = std::make_unique<DataFolderLock>(data);
    EXPECT_EQ(first->GetState(), DataFolderLock::State::Held);
    // flock belongs to the open file, so a second open in this process competes like another game.
    EXPECT_EQ(DataFolderLock(data).GetState(), DataFolderLock::State::InUse);
    EXPECT_EQ(DataFolderLock(folder.Path()).GetState(), DataFolderLock::State::Held) << "another folder is free";
    first.reset();
    EXPECT_EQ(DataFolderLock(data).GetState(), DataFolderLock::State::Held);
    EXPECT_TRUE(fs::is_regular_file(data / DataFolderLock::FILE_NAME)) << "the lock file stays";
}

TEST(DataFolderLock, ALockFileThatIsNoFileIsUnavailableWithoutWaiting) {
    struct Case {
        const char* name;
        void (*place)(const fs::path& file);
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0644); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        {"a link to elsewhere", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
    };
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        c.place(folder.Path() / DataFolderLock::FILE_NAME);
        const DataFolderLock lock(folder.Path());
        EXPECT_EQ(lock.GetState(), DataFolderLock::State::Unavailable) << c.name;
        EXPECT_NE(lock.Problem().find(DataFolderLock::FILE_NAME), std::string::npos)
            << c.name << ": " << lock.Problem();
    }
}

}  // namespace
