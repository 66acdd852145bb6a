// JSON helpers: outside text never throws, and members read as text whatever their type.
#include <gtest/gtest.h>

#include "engine/device/Json.h"

using namespace engine;

// Feeds the JSON helpers broken, odd and very deep texts and checks what comes back. Parsing
// answers with an optional, and with an error text where one is asked for, so callers test for a
// value instead of catching exceptions. The same inputs go through the plain and the ordered
// parser, which must refuse alike.
TEST(JsonHelpers, TextThatIsNotJsonGivesNothingWithoutThrowing) {
    // Covers empty text, documents cut short, a missing value, a partial word, text after the end,
    // and a byte that is not valid UTF-8 inside a string.
    for (const char* bad : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", "\"\xff\""}) {
        SCOPED_TRACE(bad);
        std::optional<Json> parsed;
        EXPECT_NO_THROW(parsed = ParseJson(bad));
        EXPECT_FALSE(parsed.has_value());
        EXPECT_FALSE(ParseOrderedJson(bad).has_value());
    }
    EXPECT_EQ(ParseJson("{\"a\":[1,2]}").value()["a"][1], 2);
}

TEST(JsonHelpers, AMemberReadsAsTextWhateverItsType) {
    const Json j = *ParseJson(R"({"code":1,"price":6.5,"ok":true,"name":"金币","list":[1,"x"],"none":null})");
    struct Case {
        const char* key;
        std::optional<std::string> expected;
    };
    // A member that is present but null reads as "null", while a missing one gives no value, so
    // callers can tell them apart.
    const Case cases[] = {
        {"code", "1"},
        {"price", "6.5"},
        {"ok", "true"},
        {"name", "金币"},       // a string as it is, not quoted
        {"list", R"([1,"x"])"},
        {"none", "null"},
        {"missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MemberText(j, c.key), c.expected);
    }
    // An array has no named members, so the answer is no value.
    EXPECT_EQ(MemberText(Json::array({1}), "code"), std::nullopt);
}

TEST(JsonHelpers, DumpingInvalidUtf8ReplacesItAndOrderedJsonKeepsMemberOrder) {
    Json j = {{"msg", std::string("ok\xff")}};
    std::string text;
    EXPECT_NO_THROW(text = DumpJson(j));
    // EF BF BD is U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(text, "{\"msg\":\"ok\xEF\xBF\xBD\"}");

    OrderedJson ordered;
    // Added against alphabetical order, so sorting by name would show.
    ordered["zeta"] = 1;
    ordered["alpha"] = 2;
    EXPECT_EQ(DumpJson(ordered), R"({"zeta":1,"alpha":2})");
    EXPECT_EQ(MemberText(*ParseOrderedJson(DumpJson(ordered)), "alpha"), "2");
}

// Writing a document back walks it by recursion; nesting beyond the limit never gets that far.
TEST(JsonHelpers, NestingDeeperThanTheLimitIsRefusedAndSaysSo) {
    // For example, nested(2, "1") gives [[1]].
    const auto nested = [](int depth, const std::string& inner) {
        return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
    };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth, "1")).has_value());
    for (const std::string& text : {nested(kMaxJsonDepth + 1, "1"), nested(100000, ""),
                                    "{\"type\":" + nested(100000, "") + ",\"msg\":\"1\"}"}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error).has_value());
        // The depth has its own message, so it is not mistaken for a syntax error, as with "[1,"
        // below.
        EXPECT_EQ(error, "nested deeper than 64 levels");
        EXPECT_FALSE(ParseOrderedJson(text).has_value());
    }
    std::string error;
    EXPECT_FALSE(ParseJson("[1,", &error).has_value());
    EXPECT_EQ(error, "not valid JSON");

    // Brackets inside strings, escaped quotes included, are text, not nesting.
    const std::string quoted = "{\"msg\":\"\\\"" + nested(200, "") + "\"}";
    ASSERT_TRUE(ParseJson(quoted).has_value());
    // The 200 brackets exceed the limit of 64 but count for nothing, because the escaped quote
    // does not end the string.
    EXPECT_EQ(MemberText(*ParseJson(quoted), "msg"), "\"" + nested(200, ""));
}
