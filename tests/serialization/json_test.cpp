/*
 * Parsing and dumping must give back the same text, and broken text or a wrong kind of value must
 * end in a JsonError.
 */
#include "serialization/json.h"

#include <gtest/gtest.h>

namespace ironwake {
namespace {

TEST(Json, KeepsMemberOrderAndEveryDigit) {
    // 1.50 keeps its last zero, and the long number exceeds 64 bits, so neither can pass through a
    // machine number.
    const std::string text = R"({"z":[1.50,-3,123456789012345678901234567890],"a":{"текст":"a\"\n"},"n":null,"e":[]})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, RefusesBrokenTextAndWrongKinds) {
    // The hundred thousand open brackets must end in an error and not exhaust the stack.
    for (const std::string& text : {std::string("{\"a\":}"), std::string(""), std::string(100000, '[')}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
    EXPECT_THROW(Json(1.5).AsInteger(), JsonError);
    EXPECT_THROW(Json("1").AsDouble(), JsonError);
}

}  // namespace
}  // namespace ironwake
