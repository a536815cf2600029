/*
 * Pins down how lenient the JSON reader is: numbers may be quoted, and a wrong kind or a missing
 * member reads as nothing instead of raising an error.
 */
#include "platform/net/json.h"

#include <gtest/gtest.h>

namespace ostrela {
namespace {

TEST(Json, ReadsNumbersWhetherOrNotTheyAreQuoted) {
    // Members left out of a row are empty optionals, so {"1e300"} expects all three reads to fail.
    const struct {
        const char* json;
        std::optional<int> asInt;
        std::optional<int64_t> asLong;
        std::optional<float> asFloat;
    } cases[] = {
        {"-12", -12, -12, -12},
        {R"("12")", 12, 12, 12},
        {"1.2e1", 12, 12, 12},
        {R"("12.5")", {}, {}, 12.5f},
        {"4294967296", {}, 4294967296, 4294967296.0f},
        {"9007199254740993", {}, 9007199254740993, 9007199254740993.0f},
        {"1e300"},
        {R"("nan")"},
        {R"("12 apples")"},
        {"true"},
        {"null"},
        {"[1]"},
    };
    for (const auto& [json, asInt, asLong, asFloat] : cases) {
        SCOPED_TRACE(json);
        const Json value = Json::Parse(json);
        EXPECT_TRUE(value.isPresent());
        EXPECT_EQ(value.TryInt(), asInt);
        EXPECT_EQ(value.TryLong(), asLong);
        EXPECT_EQ(value.TryFloat(), asFloat);
    }
}

TEST(Json, WhatIsMissingOrOfAnotherKindReadsAsNothing) {
    const Json json = Json::Parse(R"({"list":[{"a":1},2],"table":{"a":1},"twice":1,"twice":2})");
    EXPECT_EQ(json["list"].elements().at(0)["a"].Int(), 1);
    // Of two members with the same name the last one wins.
    EXPECT_EQ(json["twice"].Int(), 2);
    // A missing member can itself be indexed, so a chain of lookups needs no checks in between.
    EXPECT_EQ(json["none"]["deeper"].Int(), 0);
    EXPECT_EQ(json["table"].text(), "");
    EXPECT_TRUE(json["table"].elements().empty());
    EXPECT_FALSE(json["list"][""].isPresent());
    // Text after the value spoils the whole parse.
    EXPECT_FALSE(Json::Parse(R"({"a":1} and more)").isPresent());
}

}  // namespace
}  // namespace ostrela
