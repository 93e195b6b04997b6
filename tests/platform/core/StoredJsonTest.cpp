// The stored-JSON reader: what it accepts, how it describes every kind of failure without
// throwing, and the depth limit at its exact boundary.
#include "platform/core/StoredJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Depth counts the braces: 2 gives {"a":{"a":1}}. The number inside adds no level.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

TEST(StoredJson, ReadsSoundTextAndDescribesEveryFailure) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // empty: read
    };
    // 1e400 is valid JSON but beyond the largest double, about 1.8e308. The cut text has 13 bytes,
    // so the damage is reported at byte 14, just past its end. In the last two rows the quotes
    // count too: the maximum less 2 letters, plus 2 quotes, is exactly the maximum.
    const Case cases[] = {
        {"an object", R"({"BestScore":3,"Language":"de"})", ""},
        {"the deepest nesting allowed", Nested(Engine::MAX_STORED_JSON_DEPTH), ""},
        {"one level deeper", Nested(Engine::MAX_STORED_JSON_DEPTH + 1), "nested deeper than 32 levels"},
        {"objects count as levels too", NestedObjects(Engine::MAX_STORED_JSON_DEPTH + 1),
         "nested deeper than 32 levels"},
        {"a number too large", "[1e400]", "a number beyond the range of a double"},
        {"a number too small", R"({"x":-1e400})", "a number beyond the range of a double"},
        {"cut short", R"({"BestScore":)", "damaged text at byte 14"},
        {"empty", "", "damaged text at byte 1"},
        {"invalid UTF-8 in a string", "[\"\xff\"]", "damaged text at byte"},
        {"the longest text allowed", "\"" + std::string(Engine::MAX_STORED_JSON_BYTES - 2, 'x') + "\"", ""},
        {"one byte longer", "\"" + std::string(Engine::MAX_STORED_JSON_BYTES - 1, 'x') + "\"",
         "a text of 1048577 bytes, more than the 1048576 a stored text may have"},
    };
    for (const Case& c : cases) {
        // Starts as a string, so a null afterwards proves that the failing call reset the
        // document.
        Json document = "untouched";
        const std::string problem = Engine::ParseStoredJson(c.text, document);
        // An empty problem is found in any string, so for sound texts this check always passes;
        // the next one demands that the result is empty.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        EXPECT_EQ(problem.empty(), std::string(c.problem).empty()) << c.name << ": " << problem;
        if (!problem.empty()) {
            EXPECT_TRUE(document.is_null()) << c.name;
        }
    }
}

TEST(StoredJson, QuotesOnlyAPrefixOfALongOrBrokenValue) {
    EXPECT_EQ(Engine::QuoteJsonPrefix(Json("short")), "\"short\"");
    const std::string quoted = Engine::QuoteJsonPrefix(Json(std::string(500, 'x')));
    // The prefix is 40 characters of the quoted form, the opening quote and 39 letters; the dots
    // stand for the rest, closing quote included.
    EXPECT_EQ(quoted, "\"" + std::string(39, 'x') + "...");
    EXPECT_EQ(Engine::QuoteJsonPrefix(Json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"") << "bad UTF-8 is replaced";
}

}  // namespace
