// Reading scripts: the typing and key lines, with the text kept exactly as written, and the
// lines that cannot be read named with their line number.
#include "app/Script.h"

#include <gtest/gtest.h>

namespace {

using Kind = App::ScriptCommand::Kind;
using KeyName = App::ScriptCommand::KeyName;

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
        ASSERT_EQ(parse.commands.size(), 2u) << c.name;
        EXPECT_EQ(parse.commands[1].kind, Kind::Type) << c.name;
        EXPECT_EQ(parse.commands[1].text, c.typed) << c.name;
        EXPECT_EQ(parse.commands[1].line, 2) << c.name;
    }
}

TEST(ScriptReading, KeyNamesAnEditingKey) {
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

}  // namespace
