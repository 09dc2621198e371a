/*
 * Wraps each balance setting in a typed getter around one read: GetValue hands the key and its
 * default to the base class's Read. The string in the getter, not the name of the method, decides
 * what is looked up. The getters that take a level or a rank build their key from it, and their
 * default is a setting too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared_logic/modules/settings_module_base.h"

namespace ironwake {

// The game's balance settings, each with the default that holds when the "Settings" page lacks its key.
class IronwakeSettingsModule final : public SettingsModuleBase {
public:
    // Unlike the base form it caches by key alone, so a key must always be read as one type.
    template <SettingType T>
    T GetValue(std::string_view key, T defaultValue, bool required = false) const {
        // The key goes in twice, since the value is cached under the same name by which it is
        // looked up. The default is this call's own copy, so it can be moved, which spares a
        // string a second copy.
        return Read<T>(key, key, std::move(defaultValue), required);
    }

    // Waves.
    int32_t MinEnemiesSubWave() const { return GetValue<int32_t>("MinEnemiesSubWave", 0, kRequired); }
    int32_t MaxEnemiesSubWave() const { return GetValue<int32_t>("MaxEnemiesSubWave", 0, kRequired); }
    int32_t MaxCountSubWaves() const { return GetValue<int32_t>("MaxCountSubWaves", 10); }
    int32_t RateUsWave() const { return GetValue<int32_t>("RateUsWave", 32); }

    // Prices, allowances and the purse of a new player.
    int32_t InventoryRandomItemCost() const { return GetValue<int32_t>("InventoryRandomItemCost", 20); }
    // Flat, whatever the item's level: by default an item bought for 20 brings back 1.
    int32_t InventoryScrapProfit() const { return GetValue<int32_t>("InventoryScrapProfit", 1); }
    int32_t MutationsRandomCost() const { return GetValue<int32_t>("MutationsRandomCost", 50); }
    int32_t HardByMapMaterial() const { return GetValue<int32_t>("HardByMapMaterial", 10); }
    int32_t HardByMapTechnology() const { return GetValue<int32_t>("HardByMapTechnology", 20); }
    // The spelling is part of the key. Changed here alone, it would miss the page's entry and the
    // default of 3 would hold.
    int32_t DayliChallangeCount() const { return GetValue<int32_t>("DayliChallangeCount", 3); }
    int32_t InitalSoftCurrency() const { return GetValue<int32_t>("InitalSoftCurrency", 0); }
    int32_t InitalHardCurrency() const { return GetValue<int32_t>("InitalHardCurrency", 0); }
    int32_t PremiumShopDayAds() const { return GetValue<int32_t>("PremiumShopDayAds", 3); }

    // The battle.
    int32_t ChestSpawnPeriod() const { return GetValue<int32_t>("ChestSpawnPeriod", 20); }
    int32_t ChestLifetimeTime() const { return GetValue<int32_t>("ChestLifetimeTime", 30); }
    int32_t PlayerEnginePower() const { return GetValue<int32_t>("PlayerEnginePower", 250); }
    int32_t MiningDronePeriod() const { return GetValue<int32_t>("MiningDronePeriod", 5); }
    // The explicit float matters: from the bare 5, T would be deduced as int, and the value would
    // be read and cached as one.
    float HeavyLaserEffectLifetime() const { return GetValue<float>("HeavyLaserEffectLifetime", 5); }

    // Routes and captures.
    int32_t MinWaveInMap() const { return GetValue<int32_t>("MinWaveInMap", 4); }
    // The highest capture level a point can reach. MapModule gives the home point a fixed 5, so
    // with a higher value here home would no longer count as fully captured.
    int32_t MaxCaptureMapPoint() const { return GetValue<int32_t>("MaxCaptureMapPoint", 5); }
    // Used for a level without a key of its own. A point at level 2 asks for
    // WaveCountCaptureLevel3 and, lacking that, takes this value.
    int32_t WaveCountCaptureLevelDefault() const { return GetValue<int32_t>("WaveCountCaptureLevelDefault", 5); }
    int32_t WaveCountCaptureLevel(int32_t level) const;

    // How enemies and rewards grow with the wave.
    float HPEnemyWaveCoeff1() const { return GetValue<float>("HPEnemyWaveCoeff1", 10); }
    float HPEnemyWaveCoeff2() const { return GetValue<float>("HPEnemyWaveCoeff2", 5); }
    float HPEnemyWaveCoeff3() const { return GetValue<float>("HPEnemyWaveCoeff3", 1.07f); }
    float DPSEnemyWaveCoeff1() const { return GetValue<float>("DPSEnemyWaveCoeff1", 1); }
    float DPSEnemyWaveCoeff2() const { return GetValue<float>("DPSEnemyWaveCoeff2", 100); }
    float DPSEnemyWaveCoeff3() const { return GetValue<float>("DPSEnemyWaveCoeff3", 1.07f); }
    // Read as int32_t and widened to float on return, while the keys with a rank are read as
    // float. Another reader of this key must ask for int32_t too.
    float HPBossWaveCoeffRankDefault() const { return GetValue<int32_t>("HPBossWaveCoeffRankDefault", 1); }
    float HPBossWaveCoeffRank(int32_t rank) const;
    float DPSBossWaveCoeffRankDefault() const { return GetValue<int32_t>("DPSBossWaveCoeffRankDefault", 1); }
    float DPSBossWaveCoeffRank(int32_t rank) const;
    float SoftChestC1() const { return GetValue<float>("SoftChestC1", 10); }
    float SoftChestC2() const { return GetValue<float>("SoftChestC2", 100); }
    float SoftChestC3() const { return GetValue<float>("SoftChestC3", 1.05f); }
    float WaveRewardC1() const { return GetValue<float>("WaveRewardC1", 5); }
    float WaveRewardC2() const { return GetValue<float>("WaveRewardC2", 100); }
    float WaveRewardC3() const { return GetValue<float>("WaveRewardC3", 1.05f); }
    float KillRewardC1() const { return GetValue<float>("KillRewardC1", 2); }
    float KillRewardC2() const { return GetValue<float>("KillRewardC2", 100); }
    float KillRewardC3() const { return GetValue<float>("KillRewardC3", 1.05f); }
    int32_t IdleRewardCoef() const { return GetValue<int32_t>("IdleRewardCoef", 1); }
    float CapturePointRewardCoeff() const { return GetValue<float>("CapturePointRewardCoeff", 1); }

    // The map, its buildings and what they yield.
    int32_t PriceMapTeleportHard() const { return GetValue<int32_t>("PriceMapTeleportHard", 15); }
    float MapPointPixelSize() const { return GetValue<float>("MapPointPixelSize", 150); }
    int32_t MaxMaterialInMap() const { return GetValue<int32_t>("MaxMaterialInMap", 200); }
    int32_t MaxTechInMap() const { return GetValue<int32_t>("MaxTechInMap", 200); }
    int32_t ResourcesUpdateHours() const { return GetValue<int32_t>("ResourcesUpdateHours", 24); }
    float DefencesMapPointDPSCoeff() const { return GetValue<float>("DefencesMapPointDPSCoeff", 0.1f); }
    int32_t DefencesMapBuildPriceCoeff() const { return GetValue<int32_t>("DefencesMapBuildPriceCoeff", 5); }
    // The key has no final s, unlike the method.
    int32_t PortMapBuildPriceCoeffs() const { return GetValue<int32_t>("PortMapBuildPriceCoeff", 5); }
    int32_t ResMapBuildPriceCoeff() const { return GetValue<int32_t>("ResMapBuildPriceCoeff", 5); }
    // The type is spelled out because the literal alone would make T a const char*. The string
    // comes back by value, so keep it in a variable before taking a view of it.
    std::string MineBuildId() const { return GetValue<std::string>("MineBuildId", "generate_materials"); }
    std::string LaboratoryBuildId() const { return GetValue<std::string>("LaboratoryBuildId", "generate_tech"); }

    std::vector<std::string_view> QueryNames() const override;
};

}  // namespace ironwake
