#include "core/json/json.hpp"

#include <gtest/gtest.h>

namespace Mirrowen::Core {
namespace {

TEST(Json, ReadsLenientlyAndGivesNoneForWhatIsBroken) {
    struct Case {
        const char* text;
        const char* expected; // the value read, written back; "null" for none
    };
    for (const Case& c : {
             Case{R"({"a":1,"a":2})", R"({"a":2})"},
             Case{"[1 2,,3,]", "[1,2,3]"},
             Case{R"({"a" 1})", "null"},
             Case{R"({"a":1)", "null"},
             Case{"[1,2", "null"},
             Case{"1.5", "1.5"},
             Case{"15", "15"},
             Case{"1e5", "0"},
             Case{"12abc", "0"},
             Case{"99999999999999999999", "0"},
             Case{R"("abc)", R"("abc")"},
             Case{R"("a\qb\/\n")", R"("ab/\n")"},
             Case{R"("\u00e9\ud83d\ude00")", R"("\u00e9\ud83d\ude00")"},
             Case{"  true tail", "true"},
             Case{"nope", "null"},
             Case{"}", "null"},
             Case{R"([null, false, {"x": [ ]}])", R"([null,false,{"x":[]}])"},
             Case{R"({"a":1,})", R"({"a":1})"},
             Case{"{a:1}", "null"},
         }) {
        EXPECT_EQ(Json::Serialize(Json::Deserialize(c.text)), c.expected) << c.text;
    }
}

TEST(Json, NumbersKeepTheirKindAndRealsReadBackExactly) {
    EXPECT_TRUE(Json::Deserialize("1.0").IsReal());
    EXPECT_TRUE(Json::Deserialize("-7").IsInteger());
    EXPECT_EQ(Json::Deserialize("-7").AsInteger(), -7);
    for (float f : {0.1f, 3.0f, -2.5e-12f, 1e20f, 3.4028235e38f}) {
        const std::string text = Json::Serialize(JsonValue(f));
        EXPECT_EQ(static_cast<float>(Json::Deserialize(text).AsReal()), f) << text;
    }
    EXPECT_EQ(Json::Serialize(JsonValue(1e20f)), "1.0E+20");
    EXPECT_EQ(Json::Serialize(JsonValue(0.1)), "0.1");
    EXPECT_EQ(Json::Serialize(JsonValue(std::uint64_t{18446744073709551615u})), "18446744073709551615");
}

TEST(Json, WritesCompactlyAndEscapesToAscii) {
    JsonValue map;
    map.Set("b", 1);
    map.Set("a", 2);
    map.Set("b", 3); // keeps its place
    EXPECT_EQ(Json::Serialize(map), R"({"b":3,"a":2})");
    EXPECT_EQ(Json::Serialize(JsonValue("caf\xc3\xa9 \"q\" \\ / \t\v")), R"("caf\u00e9 \"q\" \\ / \t\u000b")");
    EXPECT_EQ(Json::Serialize(JsonValue(JsonList{true, nullptr, "x", 1.5})), R"([true,null,"x",1.5])");
    const std::string text = "\xf0\x9f\x98\x80 and \xc3\xa9";
    EXPECT_EQ(Json::Deserialize(Json::Serialize(JsonValue(text))).AsString(), text);
}

// The reader recurses into what it reads, so nesting from outside must not reach the stack's end: past 64 levels the
// whole text is none, however the nesting is built and however deep it goes.
TEST(Json, NestingPastTheLimitIsNoneAndNeverExhaustsTheStack) {
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += open;
        text += "1";
        for (int i = 0; i < depth; ++i)
            text += close;
        return text;
    };
    EXPECT_TRUE(Json::Deserialize(nested(64, "[", "]")).IsList());
    EXPECT_TRUE(Json::Deserialize(nested(64, R"({"a":)", "}")).IsMap());
    for (const std::string& text : {nested(65, "[", "]"), nested(65, R"({"a":)", "}"), nested(100000, "[", "]"),
                                    nested(100000, R"({"a":[)", "]}"), std::string(100000, '[')}) {
        EXPECT_TRUE(Json::Deserialize(text).IsNone()) << text.substr(0, 12) << "... of " << text.size();
    }
    // A deep value after a shallow one in the same list spoils the whole text, not just its own place.
    EXPECT_TRUE(Json::Deserialize("[1, " + nested(70, "[", "]") + "]").IsNone());
}

} // namespace
} // namespace Mirrowen::Core
