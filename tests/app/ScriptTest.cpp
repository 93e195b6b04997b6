// Reading scripts: the typing and key lines, with the text kept exactly as written, the numbers
// of pointer and wait lines, the lines that cannot be read named with their line number, and the
// files that are no script.
#include "app/Script.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Kind = App::ScriptCommand::Kind;
using KeyName = App::ScriptCommand::KeyName;

// A type line follows its own rules: one space ends the command word and everything after it is
// text. With two spaces in "type  x" the first is the separator and the second is typed, giving "
// x".
TEST(ScriptReading, TypeTakesTheRestOfItsLineAsWritten) {
    struct Case {
        const char* name;
        std::string line;
        std::string typed;
    };
    const Case cases[] = {
        {"a word", "type Anna", "Anna"},
        {"spaces inside and at the end", "type Mary Ann  ", "Mary Ann  "},
        {"a leading space beyond the one after the command", "type  x", " x"},
        {"a hash is text, not a comment", "type #1 fan", "#1 fan"},
        {"letters of any script", "type Zoë 日本 Ольга", "Zoë 日本 Ольга"},
        {"a Windows line end is not typed", "type Bob\r", "Bob"},
    };
    for (const Case& c : cases) {
        const App::ScriptParse parse = App::ParseScript("wait 1\n" + c.line + "\n");
        ASSERT_TRUE(parse.error.empty()) << c.name << ": " << parse.error;
        // Both assertions leave the test when they fail, so commands[1] is not read from a shorter
        // list.
        ASSERT_EQ(parse.commands.size(), 2u) << c.name;
        EXPECT_EQ(parse.commands[1].kind, Kind::Type) << c.name;
        EXPECT_EQ(parse.commands[1].text, c.typed) << c.name;
        EXPECT_EQ(parse.commands[1].line, 2) << c.name;
    }
}

TEST(ScriptReading, KeyNamesAnEditingKey) {
    // After a key a hash starts a comment and the rest of the line is dropped, unlike on a type
    // line, where it belongs to the text.
    const App::ScriptParse parse = App::ParseScript("key enter\nkey backspace # one letter\nkey escape\n");
    ASSERT_TRUE(parse.error.empty()) << parse.error;
    ASSERT_EQ(parse.commands.size(), 3u);
    const KeyName expected[] = {KeyName::Enter, KeyName::Backspace, KeyName::Escape};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parse.commands[i].kind, Kind::Key) << i;
        EXPECT_EQ(parse.commands[i].key, expected[i]) << i;
    }
}

TEST(ScriptReading, BadTypingAndKeyLinesStopTheScript) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\ntype\n", "line 2: type expects text to type"},
        {"type \n", "line 1: type expects text to type"},
        {"key\n", "line 1: key expects enter, backspace or escape"},
        {"key tab\n", "line 1: key expects enter, backspace or escape"},
        {"key enter now\n", "line 1: key unexpected \"now\""},
        {"# type x\nkey Enter\n", "line 2: key expects enter, backspace or escape"},
    };
    for (const Case& c : cases) {
        const App::ScriptParse parse = App::ParseScript(c.script);
        EXPECT_EQ(parse.error, c.error) << c.script;
    }
}

// Coordinates are read the same way everywhere: any finite number, a denormal one included.
TEST(ScriptReading, PointerAndWaitLinesTakeEveryFiniteNumberInTheirRange) {
    struct Case {
        const char* line;
        Kind kind;
        float x;
        float y;
        int64_t frames;
    };
    // 1e-45 is read as the smallest denormal float, while 1e-300 is too small for a float and
    // becomes 0 without an error. 16777217 is 2^24 + 1, the first whole number a float cannot
    // hold, so a frame count passed through a float would come out as 16777216. A wait fills
    // frames and leaves x at 0; wait-seconds does the opposite.
    const Case cases[] = {
        {"tap 1e-45 0", Kind::Tap, 1e-45f, 0.0f, 0},
        {"press -3.5 1e-300", Kind::Press, -3.5f, 0.0f, 0},
        {"move-world 1e30 -1e30", Kind::MoveWorld, 1e30f, -1e30f, 0},
        {"release .5 2.", Kind::Release, 0.5f, 2.0f, 0},
        {"wait 0", Kind::Wait, 0.0f, 0.0f, 0},
        {"wait 3.0", Kind::Wait, 0.0f, 0.0f, 3},
        {"wait 16777217", Kind::Wait, 0.0f, 0.0f, 16777217},
        {"wait 1000000000", Kind::Wait, 0.0f, 0.0f, 1000000000},
        {"wait-seconds 3600", Kind::WaitSeconds, 3600.0f, 0.0f, 0},
        {"wait-seconds 1e-45", Kind::WaitSeconds, 1e-45f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        // The line is passed without a line end, so the last line of a script needs none.
        const App::ScriptParse parse = App::ParseScript(c.line);
        ASSERT_TRUE(parse.error.empty()) << c.line << ": " << parse.error;
        ASSERT_EQ(parse.commands.size(), 1u) << c.line;
        EXPECT_EQ(parse.commands[0].kind, c.kind) << c.line;
        // Compared exactly, without a tolerance: the parser has to arrive at the same float as the
        // compiler does for the literal.
        EXPECT_EQ(parse.commands[0].x, c.x) << c.line;
        EXPECT_EQ(parse.commands[0].y, c.y) << c.line;
        EXPECT_EQ(parse.commands[0].frames, c.frames) << c.line;
    }
}

// A wait that never ends or a point nowhere stops the script before the game runs.
TEST(ScriptReading, NumbersOutOfRangeStopTheScript) {
    // The three endings are shared by all commands of a kind; each case puts its own command word
    // in front, as the parser's message does.
    const std::string point = "expects two finite numbers X Y";
    const std::string frames = "expects a whole number of frames from 0 to 1000000000";
    const std::string seconds = "expects seconds from 0 to 3600";
    struct Case {
        const char* line;
        std::string error;
    };
    // 1e39 is finite as a double but above the largest float, about 3.4e38, and 1e400 overflows
    // even a double; both are refused, whereas a number too small is taken as 0. Hexadecimal is no
    // number here. 1000000001 and 3601 lie just past the upper limits, which themselves are
    // accepted.
    const Case cases[] = {
        {"tap nan 0", "tap " + point},
        {"press 0 inf", "press " + point},
        {"move 1e39 0", "move " + point},
        {"tap-world 1e400 0", "tap-world " + point},
        {"tap 5", "tap " + point},
        {"tap 0x10 5", "tap " + point},
        {"wait 1e10", "wait " + frames},
        {"wait 1000000001", "wait " + frames},
        {"wait 2.5", "wait " + frames},
        {"wait -1", "wait " + frames},
        {"wait nan", "wait " + frames},
        {"wait-seconds inf", "wait-seconds " + seconds},
        {"wait-seconds nan", "wait-seconds " + seconds},
        {"wait-seconds 3601", "wait-seconds " + seconds},
        {"wait-seconds -0.5", "wait-seconds " + seconds},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(App::ParseScript(std::string("wait 1\n") + c.line + "\n").error, "line 2: " + c.error) << c.line;
    }
}

TEST(ScriptReading, AFileThatIsNoScriptIsRefusedByName) {
    TestSupport::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "tap.txt";
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // it is read back.
    std::ofstream(script) << "tap 10 20\nwait-seconds 0.5\n";
    const std::filesystem::path huge = folder.Path() / "huge.txt";
    std::ofstream(huge).close();
    // The empty file is stretched to one byte over the limit, the smallest size that must be
    // refused, without writing the bytes one by one.
    std::filesystem::resize_file(huge, App::MAX_SCRIPT_BYTES + 1);

    const App::ScriptParse parsed = App::ReadScriptFile(script);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.commands.size(), 2u);

    struct Case {
        std::filesystem::path file;
        std::string error;
    };
    // /dev/zero never comes to an end, so the limit has to hold while reading too; a reader that
    // waited for the end of the file would not return.
    const Case cases[] = {
        {folder.Path(), folder.Path().string() + ": a folder, not a script file"},
        {folder.Path() / "missing.txt", (folder.Path() / "missing.txt").string() + ": cannot be opened"},
        {huge, huge.string() + ": larger than 16 MiB, too long for a script"},
        {"/dev/zero", "/dev/zero: larger than 16 MiB, too long for a script"},
    };
    for (const Case& c : cases) {
        const App::ScriptParse refused = App::ReadScriptFile(c.file);
        EXPECT_EQ(refused.error, c.error) << c.file;
        // An error comes with an empty command list, so a caller cannot play the beginning of a
        // file that was refused.
        EXPECT_TRUE(refused.commands.empty()) << c.file;
    }
}

}  // namespace
