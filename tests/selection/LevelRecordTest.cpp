// The Level record as authored data: what a written record reads back as, the initial values of
// fields left out, and the errors that name the member at fault.
#include "selection/LevelCodec.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using UITemplate::Level;

// Checks how a Level record travels between memory and JSON by calling its FieldCodec directly,
// without a scene. Read turns JSON text into a record and marks a failed read with row -99,
// leaving the reason in the error string. The text must be well-formed JSON, as parsing happens
// before the codec is called and throws otherwise. The tests use it for a full round trip, for a
// record with most fields left out and for bad members.
Level Read(const char* text, std::string& error) {
    Level level;
    level.row = 99;  // a read starts from the initial values, never from what was there
    Engine::LoadContext context;
    if (!Engine::FieldCodec<Level>::Read(level, Engine::Json::parse(text), context, error)) level.row = -99;
    return level;
}

TEST(LevelRecord, AWrittenRecordReadsBackTheSame) {
    Level level;
    // Row 7, popup 3, Welldone and 96 all differ from the initial values 5, -1, None and 140, so a
    // member lost on the way would show up as its default.
    level.row = 7;
    level.column = 4;
    level.levelContainerDelta = {1.5f, -2.0f, 0.0f};
    level.messagePopupIndex = 3;
    level.complimentType = Compliment::Type::Welldone;
    level.maxCellSize = 96.0f;
    Engine::Json written;
    Engine::FieldCodec<Level>::Write(level, written);
    EXPECT_EQ(written["complimentType"], "Welldone") << "the praise kind by name";

    std::string error;
    const Level back = Read(written.dump().c_str(), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(back.row, 7);
    EXPECT_EQ(back.column, 4);
    EXPECT_EQ(back.levelContainerDelta, (Engine::Vec3{1.5f, -2.0f, 0.0f}));
    EXPECT_EQ(back.messagePopupIndex, 3);
    EXPECT_EQ(back.complimentType, Compliment::Type::Welldone);
    EXPECT_FLOAT_EQ(back.maxCellSize, 96.0f);
}

TEST(LevelRecord, FieldsLeftOutKeepTheirInitialValues) {
    std::string error;
    const Level level = Read(R"({"column": 8})", error);
    EXPECT_EQ(level.column, 8);
    // The 5 also proves the reset: Read had put 99 there before calling the codec.
    EXPECT_EQ(level.row, 5);
    EXPECT_EQ(level.messagePopupIndex, -1);
    EXPECT_EQ(level.complimentType, Compliment::Type::None);
    EXPECT_FLOAT_EQ(level.maxCellSize, 140.0f);
}

TEST(LevelRecord, ABadMemberFailsTheReadNamingIt) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error starts with the path of the member at fault, except when the whole value is not
    // an object. An unknown name such as "rows" is refused instead of skipped, so a misspelt field
    // cannot silently fall back to its default.
    const Case cases[] = {
        {R"([5, 5])", "expected a level object"},
        {R"({"rows": 5})", "/rows: unknown level field"},
        {R"({"row": 5.5})", "/row:"},
        {R"({"complimentType": "Great"})", "/complimentType: unknown praise kind \"Great\""},
        {R"({"complimentType": 2})", "/complimentType: expected the name of a praise kind"},
        {R"({"levelContainerDelta": [1, 2]})", "/levelContainerDelta:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Read(c.text, error).row, -99) << c.text;
        // Looks for a part of the message only, so "/row:" pins down the member and leaves the
        // rest of the wording free.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
