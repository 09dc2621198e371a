/*
 * Checks how definition pages become tables: the reading of single cells, the hashes that notice a
 * changed table, and the updater that lays cached pages over the built-in ones. The cell tests
 * build a page around one value and read the field back as JSON. The updater tests write a cache
 * with one updater and let a second one load it into the shared Defs.
 */
#include <gmock/gmock.h>

#include "shared_logic/definitions/definitions_updater.h"
#include "support/log_capture.h"
#include "support/rules_fixture.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Row {
    std::string Id;
    int32_t Int = 7;
    float Float = 7;
    bool Flag = false;
    PointType Enum = PointType::Boss;
    std::vector<float> List;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Int", self.Int);
        field("Float", self.Float);
        field("Flag", self.Flag);
        field("Enum", self.Enum);
        field("List", self.List);
    }
};

Json ReadBack(std::string_view column, std::string_view cell) {
    DefList<Row> rows;
    // The cell is pasted in as it stands, so a text has to bring its own quotes. Row has no
    // Remark, so each case also shows that an unknown column is skipped.
    DefsParser::PopulateObject(fmt::format(R"([{{"Remark": [], "{}": {}}}])", column, cell), rows);
    return ToJson(rows[0])[column];
}

TEST(DefsParser, CellsMayBeTextsAsASpreadsheetGivesThem) {
    // Thousands separators are taken in a Float, where "1,500e-1" is 1500e-1 or 150, but not in an
    // Int, as the bad cells below show. A number read as a text is written anew, so 1.50 becomes
    // "1.5".
    const std::array<std::string_view, 3> cases[] = {
        {"Int", R"(" +12 ")", "12"},
        {"Int", R"("")", "0"},
        {"Int", "5.0", "5"},
        {"Float", R"("1.5")", "1.5"},
        {"Float", R"("1,500e-1")", "150.0"},
        {"Float", R"("")", "0.0"},
        {"Flag", R"("TRUE")", "true"},
        {"Flag", "1", "true"},
        {"Enum", R"("TradePost")", "2"},
        {"Enum", R"("")", "0"},
        {"Enum", "4", "4"},
        {"Id", "null", R"("")"},
        {"Id", "12", R"("12")"},
        {"Id", "1.50", R"("1.5")"},
        {"List", R"("[1, 2.5]")", "[1.0,2.5]"},
        {"List", "[3]", "[3.0]"},
        {"List", R"("")", "[]"},
    };
    for (const auto& [column, cell, expected] : cases) EXPECT_EQ(ReadBack(column, cell).Dump(), expected) << cell;
}

TEST(DefsParser, ABadCellIsAnErrorThatSaysWhere) {
    // 2147483648 is one more than an int32_t holds, and 1e39 is beyond the largest float, about
    // 3.4e38. Enum names must match in case, and null is an error for Int though not for Id.
    const std::pair<std::string, std::string_view> cases[] = {
        {"Int", R"("1.5")"},    {"Int", R"("1,000")"}, {"Int", "2147483648"},      {"Int", "null"},
        {"Float", R"("fast")"}, {"Float", "1e39"},     {"Enum", R"("tradepost")"}, {"Flag", R"("yes")"},
        {"List", R"("3")"},     {"Id", "{}"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { ReadBack(each.first, each.second); },
                    testing::ThrowsMessage<JsonError>(StartsWith("row 1, " + each.first)))
            << each.second;
    }
}

TEST(Definitions, TheBuiltInPagesLoadAndTheHashesNoticeAChange) {
    Definitions defs = Definitions::LoadBuiltIn();
    defs.SettingDefs = {{"Name", "Я"}};
    EXPECT_FALSE(defs.IsDefsCorrect());
    // Takes the hashes anew, so the next check compares against "Я", which is two bytes in UTF-8
    // but must count as one question mark.
    defs.OnAfterDeserialize();
    defs.SettingDefs = {{"Name", "?"}};
    EXPECT_TRUE(defs.IsDefsCorrect()) << "letters outside ASCII hash as question marks";
}

class DefinitionsUpdaterTest : public RulesTest {
protected:
    DefinitionsUpdaterTest() { ContainerHolder::Container().RegisterInstance<IGameDefinitions>(Defs); }

    // Caches the pages as version 2, and starts a build of the given version.
    int32_t StartWith(DefsData pages, uint32_t buildVersion = 1) {
        pages.Version = 2;
        // Version 99 is above the cached 2, so the updater that writes the file does not first
        // load pages left by an earlier call.
        DefinitionsUpdater(Folder.Path(), 99).SaveDefinitions(pages);
        return DefinitionsUpdater(Folder.Path(), buildVersion).DefinitionsVersion;
    }

    TempFolder Folder;
    LogCapture Logged;
};

TEST_F(DefinitionsUpdaterTest, NewerPagesReplaceExactlyTheirTables) {
    // The second Settings page replaces the first, leaving one row, and FeatureLock keeps both
    // rows with Id 1. MapPoints has no page, so its built-in rows stay.
    const DefsData pages{{"Settings", "Settings", "FeatureLock", "ResourceGenerators"},
                         {"[]", R"([{"Id": "New", "Value": 1}])", R"([{"Id": 1}, {"Id": 1}])", R"([{"Id": "mine"}])"}};
    EXPECT_EQ(StartWith(pages, 2), 2);
    EXPECT_EQ(Defs.SettingDefs.Find("New"), nullptr) << "the build is as new as the cache";

    EXPECT_EQ(StartWith(pages), 2);
    EXPECT_EQ(Defs.SettingDefs.size(), 1);
    EXPECT_EQ(Defs.SettingDefs.At("New").Value, "1");
    EXPECT_EQ(Defs.FeatureLockDefs.size(), 2);
    EXPECT_NE(Defs.MapPointDefs.Find("home"), nullptr);
    EXPECT_TRUE(Defs.IsDefsCorrect());
    EXPECT_TRUE(Defs.ResourceGeneratorDefs.empty()) << "its page has a Cyrillic letter in its name";

    StartWith({{"Resour\u0441eGenerators"}, {R"([{"Id": "mine"}])"}});
    EXPECT_EQ(Defs.ResourceGeneratorDefs.size(), 1);
}

TEST_F(DefinitionsUpdaterTest, OneBadPageLeavesEveryTableAsItWas) {
    const size_t settings = Defs.SettingDefs.size();
    // In turn: broken JSON, no array, a row that is no object, a repeated Id and a missing Id. The
    // MapPoints page before it is good and would empty its table, so rows still found there show
    // that a good page is not applied when a later one fails.
    for (const char* bad : {"[{", "{}", "[1]", R"([{"Id": "a"}, {"Id": "a"}])", R"([{"Value": "no id"}])"}) {
        EXPECT_EQ(StartWith({{"MapPoints", "Settings"}, {"[]", bad}}), 2);
        EXPECT_THAT(std::exchange(Logged.Errors, {}),
                    ElementsAre(StartsWith("Invalid definitions data: Page Settings")));
        EXPECT_EQ(Defs.SettingDefs.size(), settings) << bad;
        EXPECT_FALSE(Defs.MapPointDefs.empty()) << bad;
    }
    // Two names with one body: the lists do not pair up, and again nothing is applied.
    StartWith({{"MapPoints", "Settings"}, {"[]"}});
    EXPECT_FALSE(Defs.MapPointDefs.empty());
}

TEST_F(DefinitionsUpdaterTest, AnUndecodableCacheCountsAsAbsent) {
    Folder.Write("definitions_mp.bin", "\x94\xc0");
    EXPECT_EQ(DefinitionsUpdater(Folder.Path(), 1).DefinitionsVersion, 1);
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("definitions_mp.bin")));
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

}  // namespace
}  // namespace ironwake
