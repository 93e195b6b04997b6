// The local game service: sign-in at once but delivered by Poll, cloud copies in the cloud folder
// (read back, missing, unwritable), boards shared by every game on the same folder with ranks,
// ties, best values and the own entry, and the profiles of the players who reported.
#include "platform/gameservice/LocalGameService.h"

#include "support/DurableWriteCount.h"
#include "support/ServiceCalls.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>

namespace {

using Engine::LocalGameService;
using Engine::ServiceBoard;
using Engine::ServiceScore;
using Engine::ServiceUserProfile;
using namespace TestSupport;
namespace fs = std::filesystem;

// Runs the local game service against real temporary folders and checks both the answers and what
// lies on disk afterwards. The helper calls (WriteCopy, ReadCopy, Report, Scores, Rename, Users)
// hand each answer back as a value, so a test reads as a list of steps. SignedIn comes before them
// in the tests that need a player, because requests are refused until the sign-in is answered.
// Several services opened on one cloud folder play the part of several players or devices, and
// what one writes another must find there. Where a folder is unusable, the expected log lines are
// announced before the request that causes them.
constexpr const char* BOARD = "pathwell.easy";

// "rank value id" per entry, so a wrong board reads plainly in a failure.
std::vector<std::string> Entries(const std::vector<ServiceScore>& scores) {
    std::vector<std::string> lines;
    // The order the service gave is kept, so comparing the lines also checks who is listed first
    // among players with the same rank, which the rank numbers alone would not show.
    for (const ServiceScore& s : scores) lines.push_back(std::to_string(s.rank) + " " + std::to_string(s.value) + " " + s.userId);
    return lines;
}

// Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and so cannot stand in a function
// that returns one. After a failed sign-in the caller therefore still gets the service, and its
// later requests fail as well.
std::unique_ptr<LocalGameService> SignedIn(const fs::path& cloud, const std::string& id, const std::string& name) {
    auto service = std::make_unique<LocalGameService>(cloud, ServiceUserProfile{id, name});
    EXPECT_TRUE(SignIn(*service));
    return service;
}

TEST(LocalGameService, SignsInOnTheNextPollNotDuringTheCall) {
    TempFolder folder;
    LocalGameService service(folder.Path(), {"local-ann", "Ann"});
    bool answered = false;
    // The callback only records that it ran; the checks around Poll then show when. The flag and
    // the service live in the test body, so the captured reference stays valid until the answer
    // arrives.
    service.Authenticate([&](bool ok) {
        answered = true;
        EXPECT_TRUE(ok);
    });
    EXPECT_FALSE(answered);
    EXPECT_FALSE(service.IsAuthenticated());
    // Before the answer the player is nobody, with an empty id, although the profile was already
    // given to the constructor. It must become visible together with the signed-in state.
    EXPECT_EQ(service.LocalPlayer().id, "");
    service.Poll();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(service.IsAuthenticated());
    EXPECT_EQ(service.LocalPlayer().id, "local-ann");
    EXPECT_EQ(service.LocalPlayer().userName, "Ann");
}

// Goes through a write, a read, a score, a board and a rename without calling Authenticate first.
// Each must be answered with a failure, not left waiting for a sign-in.
TEST(LocalGameService, RefusesEveryRequestBeforeTheSignIn) {
    TempFolder folder;
    LocalGameService service(folder.Path(), {"local-ann", "Ann"});
    EXPECT_FALSE(WriteCopy(service, "GameSave", "{}"));
    EXPECT_FALSE(ReadCopy(service, "GameSave").ok);
    EXPECT_FALSE(Report(service, BOARD, 3));
    EXPECT_FALSE(Scores(service, BOARD, 10).ok);
    EXPECT_FALSE(Rename(service, "Bea"));
    EXPECT_FALSE(fs::exists(folder.Path() / "local-ann")) << "nothing written for nobody";
}

TEST(LocalGameService, KeepsTheCloudCopyPerPlayerInTheCloudFolder) {
    TempFolder folder;
    const fs::path cloud = folder.Path() / "sync" / "cloud";  // made on the first write
    auto ann = SignedIn(cloud, "local-ann", "Ann");
    auto bob = SignedIn(cloud, "local-bob", "Bob");

    // Read before anything is written, when even the cloud folder does not exist. A caller tells
    // "no copy yet" from a failed read by ok, not by the empty text.
    const TextResult missing = ReadCopy(*ann, "GameSave");
    EXPECT_TRUE(missing.ok) << "no copy yet is an empty copy, not a failure";
    EXPECT_EQ(missing.text, "");

    ASSERT_TRUE(WriteCopy(*ann, "GameSave", R"({"Coins":5})"));
    ASSERT_TRUE(WriteCopy(*ann, "GameSave", R"({"Coins":7})"));
    EXPECT_EQ(ReadCopy(*ann, "GameSave").text, R"({"Coins":7})") << "the later copy replaces the earlier";
    EXPECT_EQ(ReadCopy(*bob, "GameSave").text, "") << "another player has a copy of their own";

    // Another game on the same folder (a second device after a sync) reads it.
    auto annElsewhere = SignedIn(cloud, "local-ann", "Ann");
    EXPECT_EQ(ReadCopy(*annElsewhere, "GameSave").text, R"({"Coins":7})");

    // The iterator counts folders as well as files. A total of 1 after two writes therefore means
    // that the second write reused the first one's file, and that nothing else was left in Ann's
    // folder.
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(cloud / "local-ann")) {
        ++files;
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file left";
    }
    EXPECT_EQ(files, 1u);
}

TEST(LocalGameService, RefusesASaveNameThatIsNoPlainFileName) {
    TempFolder folder;
    auto ann = SignedIn(folder.Path() / "cloud", "local-ann", "Ann");
    // Four ways to be refused: no name at all, a step up out of the player's folder, a path into a
    // subfolder, and a name of 65 characters. Writing and reading must agree on them.
    for (const std::string& name : std::vector<std::string>{"", "../GameSave", "a/b", std::string(65, 'a')}) {
        EXPECT_FALSE(WriteCopy(*ann, name, "{}")) << name;
        EXPECT_FALSE(ReadCopy(*ann, name).ok) << name;
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "GameSave.json"));
}

// The browser copies the cloud folder into its storage after each report.
TEST(LocalGameService, ReportsEachWriteThatReachedTheCloudFolderOnceItIsAnswered) {
    TempFolder folder;
    auto ann = SignedIn(folder.Path() / "cloud", "local-ann", "Ann");
    // Created after the sign-in, so the counts cover just the requests below. Each Take gives the
    // writes since the previous Take: 1, 1 and 1 for the three changes, then 0 and 0. A total that
    // kept growing would fail at the second check.
    DurableWriteCount writes;
    EXPECT_TRUE(WriteCopy(*ann, "GameSave", "{}"));
    EXPECT_EQ(writes.Take(), 1) << "a cloud copy";
    EXPECT_TRUE(Report(*ann, BOARD, 3));
    EXPECT_EQ(writes.Take(), 1) << "a score";
    EXPECT_TRUE(Rename(*ann, "Bea"));
    EXPECT_EQ(writes.Take(), 1) << "a new name";
    // The reads must succeed here; a failed read would also leave the count at 0 and prove
    // nothing.
    EXPECT_TRUE(ReadCopy(*ann, "GameSave").ok);
    EXPECT_TRUE(Scores(*ann, BOARD, 10).ok);
    EXPECT_EQ(writes.Take(), 0) << "reads";
    EXPECT_FALSE(WriteCopy(*ann, "../GameSave", "{}"));
    EXPECT_EQ(writes.Take(), 0) << "a refused write";
}

TEST(LocalGameService, AnUnusableCloudFolderFailsTheRequestsWithALogLine) {
    TempFolder folder;
    const fs::path cloud = folder.Path() / "cloud";
    // A plain file at this path makes it impossible to create local-ann or the boards file beneath
    // it. The unnamed stream is destroyed at the end of the statement, so the file is closed
    // before the service meets it.
    std::ofstream(cloud) << "a file where the folder should be";
    LogGuard log;
    log.Expect("The cloud folder " + (cloud / "local-ann").string() + " cannot be made");
    log.Expect("The leaderboards in " + (cloud / LocalGameService::BOARDS_FILE).string() + " cannot be opened");
    // SignedIn expects success even on this folder, so the sign-in does not depend on the folder
    // being usable and the failures below belong to the requests themselves.
    auto ann = SignedIn(cloud, "local-ann", "Ann");
    EXPECT_FALSE(WriteCopy(*ann, "GameSave", "{}"));
    EXPECT_FALSE(Report(*ann, BOARD, 3));
    EXPECT_FALSE(Scores(*ann, BOARD, 10).ok);
    EXPECT_FALSE(Rename(*ann, "Bea"));
    EXPECT_EQ(ann->LocalPlayer().userName, "Ann") << "a name the boards did not take is not the player's";
}

// What a damaged or hostile cloud folder may hold in place of the copy; reading it must fail at
// once with a line naming it (a FIFO used to block the worker for good, /dev/zero to read without
// end) and leave it as it was.
TEST(LocalGameService, ACloudCopyThatIsNoFileFailsTheReadAndIsLeftAsItIs) {
    // One kind of obstacle: make puts it at the path where the copy belongs, and logged is the
    // reason the service must give in brackets in its log line.
    struct OddCopy {
        const char* name;
        std::function<void(const fs::path& copy)> make;
        const char* logged;
    };
    // The lambdas return nothing, which ASSERT_EQ in the FIFO case requires. The last case writes
    // 2 << 20 = 2097152 bytes, twice the 1048576 allowed, so it is a regular file refused for its
    // size alone.
    const OddCopy cases[] = {
        {"a folder", [](const fs::path& copy) { fs::create_directories(copy); }, "it is not a regular file"},
        {"a FIFO", [](const fs::path& copy) { ASSERT_EQ(mkfifo(copy.c_str(), 0644), 0); }, "it is not a regular file"},
        {"a link to /dev/zero", [](const fs::path& copy) { fs::create_symlink("/dev/zero", copy); },
         "it is not a regular file"},
        {"a file of 2 MiB", [](const fs::path& copy) { std::ofstream(copy) << std::string(2 << 20, '{'); },
         "it is 2097152 bytes, more than the 1048576 allowed"},
    };
    for (const OddCopy& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path copy = folder.Path() / "cloud" / "local-ann" / "GameSave.json";
        // Makes only the folder above the copy. The path itself must stay free, since mkfifo and
        // create_symlink fail on a name that already exists.
        fs::create_directories(copy.parent_path());
        c.make(copy);
        // symlink_status looks at the link itself, where status would follow it and report the
        // device behind /dev/zero. The comparison after the read thus also notices a link replaced
        // by something else.
        const fs::file_type kind = fs::symlink_status(copy).type();
        auto ann = SignedIn(folder.Path() / "cloud", "local-ann", "Ann");
        LogGuard log;
        log.Expect("The cloud copy " + copy.string() + " cannot be read (" + c.logged + ")");
        EXPECT_FALSE(ReadCopy(*ann, "GameSave").ok);
        EXPECT_EQ(fs::symlink_status(copy).type(), kind);
    }
}

TEST(LocalGameService, AFileTooLargeToBeACopyIsNeverReplaced) {
    TempFolder folder;
    const fs::path copy = folder.Path() / "cloud" / "local-ann" / "GameSave.json";
    // The same 2097152 bytes as in the read test, twice what a copy may hold.
    const std::string other(2 << 20, 'x');
    fs::create_directories(copy.parent_path());
    std::ofstream(copy) << other;
    auto ann = SignedIn(folder.Path() / "cloud", "local-ann", "Ann");
    LogGuard log;
    log.Expect("The cloud copy " + copy.string() + " is larger than any saved game; it was left as it is");
    EXPECT_FALSE(WriteCopy(*ann, "GameSave", "{}"));
    // A replaced file would hold the 2 bytes of "{}", so the size is enough to tell whether the
    // write went through.
    EXPECT_EQ(fs::file_size(copy), other.size());
}

TEST(LocalGameService, RanksPlayersSharingACloudFolderWithTiesSharingARank) {
    TempFolder folder;
    const fs::path cloud = folder.Path() / "cloud";
    auto ann = SignedIn(cloud, "local-ann", "Ann");
    auto bob = SignedIn(cloud, "local-bob", "Bob");
    auto cat = SignedIn(cloud, "local-cat", "Cat");
    // The order of these reports is part of the test: Bob reaches 30 before Cat, and equals are
    // listed by who got there first.
    ASSERT_TRUE(Report(*bob, BOARD, 30));
    ASSERT_TRUE(Report(*ann, BOARD, 20));
    ASSERT_TRUE(Report(*cat, BOARD, 30));   // reaches 30 after Bob: listed after him, same rank
    ASSERT_TRUE(Report(*ann, BOARD, 10));   // lower than Ann's best: kept at 20
    ASSERT_TRUE(Report(*cat, "pathwell.hard", 90));  // another board

    const BoardResult seenByAnn = Scores(*ann, BOARD, 10);
    ASSERT_TRUE(seenByAnn.ok);
    // Two players stand above Ann, so her rank is 3 and rank 2 is skipped. Cat's 90 must not show
    // up here, as it was reported to the other board, and Ann's 10 must not have replaced her 20.
    EXPECT_EQ(Entries(seenByAnn.board.top),
              (std::vector<std::string>{"1 30 local-bob", "1 30 local-cat", "3 20 local-ann"}));
    ASSERT_TRUE(seenByAnn.board.own.has_value());
    EXPECT_EQ(Entries({*seenByAnn.board.own}), (std::vector<std::string>{"3 20 local-ann"}));

    // A better value moves the entry and its order among equals to when it was reached.
    ASSERT_TRUE(Report(*ann, BOARD, 30));
    // Asked through Bob's service, so Ann's new value must have travelled through the shared
    // folder. She now ties at rank 1 but is listed last, as the latest to reach 30.
    EXPECT_EQ(Entries(Scores(*bob, BOARD, 10).board.top),
              (std::vector<std::string>{"1 30 local-bob", "1 30 local-cat", "1 30 local-ann"}));
}

TEST(LocalGameService, GivesTheOwnEntryOutsideTheTopAndNoneWithoutAScore) {
    TempFolder folder;
    const fs::path cloud = folder.Path() / "cloud";
    auto ann = SignedIn(cloud, "local-ann", "Ann");
    auto bob = SignedIn(cloud, "local-bob", "Bob");
    auto cat = SignedIn(cloud, "local-cat", "Cat");
    auto dan = SignedIn(cloud, "local-dan", "Dan");
    ASSERT_TRUE(Report(*ann, BOARD, 50));
    ASSERT_TRUE(Report(*bob, BOARD, 40));
    ASSERT_TRUE(Report(*cat, BOARD, 5));

    // The limit of 2 cuts off Cat, who is third with 5. Her own entry must still carry her rank on
    // the whole board, 3, and not a place within the two entries returned.
    const BoardResult top2 = Scores(*cat, BOARD, 2);
    ASSERT_TRUE(top2.ok);
    EXPECT_EQ(Entries(top2.board.top), (std::vector<std::string>{"1 50 local-ann", "2 40 local-bob"}));
    ASSERT_TRUE(top2.board.own.has_value());
    EXPECT_EQ(Entries({*top2.board.own}), (std::vector<std::string>{"3 5 local-cat"}));

    // Dan is signed in but has never reported. That is a successful answer without an own entry,
    // not a failure.
    const BoardResult none = Scores(*dan, BOARD, 2);
    ASSERT_TRUE(none.ok);
    EXPECT_FALSE(none.board.own.has_value());
    // Nobody has reported to this board, so it has never been created by a score; asking for it
    // still succeeds with an empty list.
    const BoardResult empty = Scores(*dan, "pathwell.expert", 10);
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.board.top.empty());
}

TEST(LocalGameService, LoadsTheProfilesOfPlayersWhoReportedInTheAskedOrder) {
    TempFolder folder;
    const fs::path cloud = folder.Path() / "cloud";
    auto ann = SignedIn(cloud, "local-ann", "Ann");
    auto bob = SignedIn(cloud, "local-bob", "Bob");
    ASSERT_TRUE(Report(*ann, BOARD, 1));
    ASSERT_TRUE(Report(*bob, BOARD, 2));
    // Comes after Bob's report, so the name stored along with his score is already "Bob". The
    // rename must reach the boards without a new report, or Ann would still read the old name.
    ASSERT_TRUE(Rename(*bob, "Robert"));
    EXPECT_EQ(bob->LocalPlayer().userName, "Robert");

    // The answer has one profile per asked id, in the asked order, so a caller can match them by
    // index. An unknown id keeps its place with an empty name; dropping it would shift Ann from
    // index 2 to 1.
    const std::vector<ServiceUserProfile> profiles = Users(*ann, {"local-bob", "local-nobody", "local-ann"});
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0].id, "local-bob");
    EXPECT_EQ(profiles[0].userName, "Robert");
    EXPECT_EQ(profiles[1].id, "local-nobody");
    EXPECT_EQ(profiles[1].userName, "");
    EXPECT_EQ(profiles[2].userName, "Ann");
}

TEST(LocalGameService, FinishesAskedForWritesWhenItGoes) {
    TempFolder folder;
    const fs::path cloud = folder.Path() / "cloud";
    {
        // The inner block destroys the service with the write still asked for. Its destructor has
        // to see the write through, because nothing polls it any more.
        auto ann = SignedIn(cloud, "local-ann", "Ann");
        // Calls the service directly and does not wait for an answer as WriteCopy does. The
        // callback fails the test if it runs, since at quit the objects a callback refers to may
        // already be gone.
        ann->WriteSavedGame("GameSave", "kept at quit", [](bool) { ADD_FAILURE() << "no Poll after the quit"; });
    }
    auto again = SignedIn(cloud, "local-ann", "Ann");
    EXPECT_EQ(ReadCopy(*again, "GameSave").text, "kept at quit");
}

}  // namespace
