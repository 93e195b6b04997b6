// The bounded JSON parser at its depth limit, and whole numbers that must fit an int before the
// library narrows them.
#include "platform/json/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Checks ParseJsonText, which returns an empty text on success and otherwise says what is wrong,
// and JsonInt, which gives no value unless the number is whole and fits an int. Both tests walk a
// table of inputs. NestedArrays supplies the deep ones: a depth of 2 gives "[[]]".
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonText, RefusesNestingBeyondTheDepthItIsGiven) {
    // Brackets inside strings do not count as nesting, so the scan must know where a string ends.
    // After the escaped backslash the string is closed, and object, array, array make 3 levels
    // against a limit of 2. The damaged text is 6 bytes long, so byte 7 is the first one past its
    // end.
    const struct {
        const char* name;
        std::string text;
        int maxDepth;
        const char* problem;  // empty: parsed
    } cases[] = {
        {"a flat object at depth 1", R"({"a": 1})", 1, ""},
        {"an array in it at depth 1", R"({"a": []})", 1, "nested deeper than 1 levels"},
        {"exactly the limit", NestedArrays(128), 128, ""},
        {"one beyond the limit", NestedArrays(129), 128, "nested deeper than 128 levels"},
        {"100,000 deep", NestedArrays(100'000), 128, "nested deeper than 128 levels"},
        {"a scalar document", "3", 1, ""},
        {"brackets inside a string", R"({"a": "[[{{[["})", 1, ""},
        {"brackets after an escaped quote", R"({"a": "\"[[{{", "b": "\\"})", 1, ""},
        {"brackets after an escaped backslash", R"({"a": "\\", "b": [[1]]})", 2, "nested deeper than 2 levels"},
        {"damaged", R"({"a": )", 8, "damaged text at byte 7"},
        {"a number beyond a double", "[1e400]", 8, "a number beyond the range of a double"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a string so that null afterwards can only come from the parser. A failed parse
        // must not leave the old content behind.
        Json document = "untouched";
        EXPECT_EQ(Engine::ParseJsonText(c.text, c.maxDepth, document), c.problem);
        EXPECT_EQ(document.is_null(), !std::string(c.problem).empty());
    }
}

TEST(JsonText, ReadsOnlyWholeNumbersThatFitAnInt) {
    // The largest value is held by the library as an unsigned number and would turn into -1 if
    // taken as a signed one, so the range must be checked before any conversion.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967297", std::nullopt},  // narrows to 1
        {"9223372036854775807", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1.0", std::nullopt},
        {"\"1\"", std::nullopt},
        {"true", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::JsonInt(Json::parse(c.text)), c.value) << c.text;
    }
}

}  // namespace
