/*
 * Checks how records turn into JSON, indented text or binary and back. ToJson, FromJson and
 * Populate work on whole records, and Harbour is a local sample whose Fields function hands each
 * member with its name to a callback. The Serializer tests switch a mode through static functions,
 * and each holds a GlobalScope while it does so. The converter tests call reading and writing
 * directly, with no record around the value.
 */
#include "serialization/serializer.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "serialization/json_converters.h"
#include "serialization/layouts/commands.h"
#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/ship_states.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Harbour {
    std::string Name = "Home";
    bool IsOpen = false;
    std::vector<float> Tides = {1, 2};
    InventoryItem Prize{.Level = 3};

    // Taking self as auto& lets one list serve both const records, which are written, and mutable
    // ones, which are filled in.
    static void Fields(auto& self, auto&& field) {
        field("Name", self.Name);
        field("IsOpen", self.IsOpen);
        field("Tides", self.Tides);
        field("Prize", self.Prize);
    }
};

TEST(JsonWalker, WritesMembersUnderTheirNames) {
    // Decimal(150, 2) is 150 with two decimal places. It must come out as 1.50, with its trailing
    // zero, and the enum as a number.
    const InventoryItem item{.ItemCategory = ItemCategory::armor, .Bonus = Decimal(150, 2)};
    EXPECT_EQ(ToJson(item).Dump(),
              R"({"Id":null,"Level":0,"ItemCategory":5,"UniqueId":0,"Bonus":1.50,"Rarity":0,"WasEquipped":false})");
}

TEST(JsonWalker, AmountsOfAnySizeKeepEveryDigit) {
    // The powers have 34 and 339 digits, far past what a 64-bit integer or a double holds exactly.
    // The odd exponent 401 keeps the second one negative.
    const MoneyModuleState money{BigInteger::Pow(7, 40), BigInteger::Pow(-7, 401)};
    const auto read = FromJson<MoneyModuleState>(Json::Parse(ToJson(money).Dump()));
    EXPECT_EQ(read.Soft, money.Soft);
    EXPECT_EQ(read.Hard, money.Hard);
}

TEST(JsonWalker, PopulatingChangesOnlyWhatIsNamed) {
    Harbour harbour;
    // Text is accepted for a bool, a float and an enum. The array replaces the default {1, 2}
    // instead of adding to it, the nested record is filled in place so its Level stays 3, and the
    // unknown name is ignored.
    Populate(Json::Parse(R"({"IsOpen": "TRUE", "Tides": ["0.5"], "Prize": {"ItemCategory": "light"}, "Other": 1})"),
             harbour);
    EXPECT_EQ(harbour.Name, "Home");
    EXPECT_TRUE(harbour.IsOpen);
    EXPECT_THAT(harbour.Tides, ElementsAre(0.5f));
    EXPECT_EQ(harbour.Prize.ItemCategory, ItemCategory::light);
    EXPECT_EQ(harbour.Prize.Level, 3);
}

TEST(JsonWalker, AnErrorNamesItsPlaceAndChangesNothing) {
    // Each row pairs a bad member with the path that must open the message. Array places count
    // from zero, and 2147483648 is one more than a signed 32-bit integer holds.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Tides": [1, "x"])", "Tides: [1]: "},
        {R"("Tides": 1)", "Tides: "},
        {R"("IsOpen": null)", "IsOpen: "},
        {R"("Prize": [])", "Prize: "},
        {R"("Prize": {"Level": 2147483648})", "Prize: Level: "},
        {R"("Prize": {"Level": 1.5})", "Prize: Level: "},
        {R"("Prize": {"ItemCategory": "x"})", "Prize: ItemCategory: "}};
    for (const auto& row : cases) {
        Harbour harbour;
        // Name comes before the bad member, so a reader that assigned members as it went would
        // already have stored "Away" when it failed.
        const Json json = Json::Parse(R"({"Name": "Away", )" + row.first + "}");
        EXPECT_THAT([&] { Populate(json, harbour); }, ThrowsMessage<SerializationError>(StartsWith(row.second)));
        EXPECT_EQ(harbour.Name, "Home");
    }
}

TEST(Serializer, ACopiedImplementationKeepsItsMode) {
    const GlobalScope scope;
    // The copy has to be taken before the switch to text mode, since it shows that later switches
    // do not reach it.
    const RecordSerializer before = Serializer::Implementation();
    Serializer::SetTextMode();
    EXPECT_EQ(ToText(Serializer::Serialize(ShipItem{5})), "{\n  \"UniqueId\": 5\n}");
    // In MessagePack 91 opens an array of one element and 05 is the number 5, so the binary form
    // carries no member names.
    EXPECT_EQ(ToHex(before.Serialize(ShipItem{5})), "9105");
    Serializer::SetBinaryMode();
    EXPECT_EQ(Serializer::Deserialize<ShipItem>(FromHex("9105")).UniqueId, 5);
}

TEST(Serializer, TextModeNestsACommandsArguments) {
    const GlobalScope scope;
    const CommandContainer container{.CommandData = ToBytes(R"({"count":3})")};
    EXPECT_THAT(ToJson(container).Dump(), HasSubstr(R"("CommandData":"eyJjb3VudCI6M30=")"));

    Serializer::SetTextMode();
    EXPECT_THAT(ToJson(container).Dump(), HasSubstr(R"("CommandData":{"count":3})"));
    // Text mode indents its output, yet the nested arguments must come back as the same compact
    // bytes.
    EXPECT_EQ(Serializer::Deserialize<CommandContainer>(Serializer::Serialize(container)).CommandData,
              container.CommandData);
    EXPECT_THAT([] { Serializer::Deserialize<CommandContainer>(ToBytes(R"({"CommandData": 3})")); },
                ThrowsMessage<SerializationError>(HasSubstr("Unexpected token!")));
}

TEST(UserProfileModulesConverter, NestsEachModulesState) {
    const auto rewrite = [](std::string_view text) {
        return UserProfileModulesConverter::Write(UserProfileModulesConverter::Read(Json::Parse(text))).Dump();
    };
    // B stays ahead of A, so modules keep the order in which they were read and are not sorted.
    EXPECT_EQ(rewrite(R"({"B": {"x": 1}, "A": {}})"), R"({"B":{"x":1},"A":{}})");
    EXPECT_EQ(rewrite("null"), "null");
    EXPECT_EQ(rewrite("[]"), "{}");
    EXPECT_THAT([&] { rewrite("[1]"); }, ThrowsMessage<JsonError>(StartsWith("Non-empty JSON array")));
    EXPECT_THAT([&] { rewrite(R"({"A": 1})"); }, ThrowsMessage<JsonError>("Unexpected token!"));
}

TEST(StringConverter, ReadsAnyScalarCellAsText) {
    // Numbers pass through their value, not their spelling, so 1.50 loses its last zero. Null and
    // the empty string both read as empty text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Harbour")", "Harbour"},
        {"12", "12"},
        {"-3", "-3"},
        {"1.50", "1.5"},
        {"true", "True"},
        {"null", ""},
        {R"("")", ""},
    };
    for (auto [json, text] : cases) EXPECT_EQ(StringConverter::ReadJson(Json::Parse(json)), text) << json;
    EXPECT_EQ(StringConverter::ReadJson(Json()), "");
    for (std::string_view json : {"[]", "{}"}) {
        EXPECT_THROW(StringConverter::ReadJson(Json::Parse(json)), JsonError) << json;
    }
}

TEST(StringConverter, WritesTextOrNullAndRefusesOtherValues) {
    EXPECT_EQ(StringConverter::WriteJson(std::string("12")).Dump(), R"("12")");
    EXPECT_EQ(StringConverter::WriteJson(std::string()).Dump(), R"("")");
    // An empty value is written as null and an empty string as "", so writing keeps apart what
    // reading merges.
    EXPECT_EQ(StringConverter::WriteJson({}).Dump(), "null");
    for (const UntypedValue& value : {UntypedValue(int32_t{12}), UntypedValue(true), UntypedValue(Bytes{1})}) {
        EXPECT_THAT([&] { StringConverter::WriteJson(value); }, ThrowsMessage<JsonError>(HasSubstr("text")));
    }
}

TEST(StringConverter, TakesOnlyTextMembers) {
    static_assert(StringConverter::CanConvert<std::string>());
    static_assert(StringConverter::CanConvert<NilableString>());
    static_assert(!StringConverter::CanConvert<int32_t>());
    static_assert(!StringConverter::CanConvert<std::vector<std::string>>());
    static_assert(!StringConverter::CanConvert<Bytes>());
}

}  // namespace
}  // namespace ironwake
