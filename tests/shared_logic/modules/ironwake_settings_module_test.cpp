/*
 * Checks how settings turn from text into typed values: defaults and required keys, parsing by
 * type, and how long a value that has been read is kept. Definitions are changed before a module
 * is first asked for, because later changes reach it only after a restart.
 */
#include "shared_logic/modules/ironwake_settings_module.h"

#include <gmock/gmock.h>

#include "support/rules_fixture.h"

namespace ironwake {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

using SettingsModuleTest = RulesTest;

TEST_F(SettingsModuleTest, AMissingKeyGivesItsDefaultUnlessItIsRequired) {
    Defs.SettingDefs = {};
    const auto& settings = Get<IronwakeSettingsModule>();

    EXPECT_EQ(settings.HPEnemyWaveCoeff3(), 1.07f);
    EXPECT_EQ(settings.MineBuildId(), "generate_materials");
    EXPECT_THAT([&] { settings.MinEnemiesSubWave(); },
                ThrowsMessage<std::out_of_range>(StrEq("Setting 'MinEnemiesSubWave' not found")));
    // The rank is appended to the key as it stands, so even -1 makes a key, which is then reported
    // missing.
    EXPECT_THAT([&] { settings.HPBossWaveCoeffRank(-1); },
                ThrowsMessage<std::out_of_range>(StrEq("Setting 'HPBossWaveCoeffRank-1' not found")));
}

TEST_F(SettingsModuleTest, ValuesAreParsedByTheTypeOfTheirSetting) {
    SetSetting("HPEnemyWaveCoeff3", "1,07");
    SetSetting("InventoryRandomItemCost", " 25 ");
    SetSetting("MutationsRandomCost", "25.0");
    SetSetting("PortMapBuildPriceCoeff", "7");
    SetSetting("LeaguesTopGlobalAmount", "9");
    SetSetting("DPSBossWaveCoeffRank2", "2.5");
    SetSetting("HPBossWaveCoeffRank2", "2.5");
    SetSetting("HPBossWaveCoeffRankDefault", "1.5");
    const auto& settings = Get<IronwakeSettingsModule>();

    // The comma is taken as a thousands separator and dropped, not read as a decimal point.
    EXPECT_EQ(settings.HPEnemyWaveCoeff3(), 107);
    EXPECT_EQ(settings.InventoryRandomItemCost(), 25);
    // A whole-number setting refuses any fraction, even ".0", though it accepts spaces around the
    // digits.
    EXPECT_THROW(settings.MutationsRandomCost(), std::invalid_argument);
    // The key can differ from the method's name: this one is stored as PortMapBuildPriceCoeff,
    // without the final s.
    EXPECT_EQ(settings.PortMapBuildPriceCoeffs(), 7);
    EXPECT_EQ(settings.LeaguesTopAmountGlobal(), 9);
    EXPECT_EQ(settings.DPSBossWaveCoeffRank(2), 2.5f);
    EXPECT_THROW(settings.HPBossWaveCoeffRank(2), std::invalid_argument) << "its default is read as a whole number";
}

TEST_F(SettingsModuleTest, OnlyTheBaseFormReadsOneKeyAsTwoTypes) {
    SetSetting("RateUsWave", "40");
    const auto& settings = Get<IronwakeSettingsModule>();
    const auto& base = Get<SettingsModuleBase>();

    EXPECT_EQ(settings.RateUsWave(), 40);
    // The settings module holds the value as the integer it was parsed to, so asking for a float
    // fails. The base form parses the text anew for the type asked for, giving 40 or "40".
    EXPECT_THROW(settings.GetValue("RateUsWave", 0.0f), std::bad_variant_access);
    EXPECT_EQ(base.GetValue("RateUsWave", 0), 40);
    EXPECT_EQ(CachedSettingsValue<std::string>(base, "RateUsWave", "", true).GetValue(), "40");
}

TEST_F(SettingsModuleTest, NewerTablesTakeEffectAtTheNextStart) {
    EXPECT_EQ(Get<IronwakeSettingsModule>().MinEnemiesSubWave(), 2);
    SetSetting("MinEnemiesSubWave", "3");
    // The value comes from the module's start, not from the table as it is now, so it stays the
    // same for a whole session.
    EXPECT_EQ(Get<IronwakeSettingsModule>().MinEnemiesSubWave(), 2);
    Restart();
    EXPECT_EQ(Get<IronwakeSettingsModule>().MinEnemiesSubWave(), 3);
}

}  // namespace
}  // namespace ironwake
