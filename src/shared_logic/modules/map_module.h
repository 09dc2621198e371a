#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/decimal.h"
#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/voyage_states.h"
#include "shared_logic/core/shared_logic_module.h"

namespace ironwake {

class CalculatorModule;
class EnemyWavesModule;
class GenerationModule;
class IronwakeSettingsModule;
class MoneyModule;
class RewardModule;
struct MapPointDef;
struct ResourceGeneratorDef;

// The world map. The ship always sails one leg, of as many waves as the distance asks for. Arriving captures the
// point, and each further leg sailed on the spot raises its capture level. Captured points carry buildings.
class MapModule final : public SharedLogicModule<MapState>, public IDependent {
public:
    OrderedScheduledAction<int32_t> OnWaveStart{OrderedScheduledActionCaller()};
    // Also when a new destination breaks a wave off.
    OrderedScheduledAction<> OnWaveComplited{OrderedScheduledActionCaller()};
    ScheduledAction<std::string> OnChooseNewFinalLocation{ScheduledActionCaller()};
    ScheduledAction<std::string> OnSetStartLocation{ScheduledActionCaller()};
    // The point, its new capture level, and the soft reward as a short text.
    OrderedScheduledAction<std::string, int32_t, std::string> OnReachedPoint{OrderedScheduledActionCaller()};
    // A new leg has begun.
    ScheduledAction<> OnSetNewLocation{ScheduledActionCaller()};
    ScheduledAction<> OnSkipWaveDebug{ScheduledActionCaller()};
    ScheduledAction<> OnTakeAllResources{ScheduledActionCaller()};
    ScheduledAction<std::string> OnBuildInPoint{ScheduledActionCaller()};

    // The leg. Its waves count from 1.
    const std::string& GetStartLocation() const { return State.StartLocationId; }
    const std::string& GetFinalLocation() const { return State.FinalLocationId; }
    int32_t GetCurrentWavesCount() const { return State.CurrentWavesCount; }
    int32_t GetTotalWavesCount() const { return State.TotalWavesCount; }
    int32_t GetRemainWave() const;
    bool IsLastWave() const { return State.CurrentWavesCount >= State.TotalWavesCount; }
    bool IsReachedPoint() const { return State.IsReachedPoint; }
    bool IsRevertPath() const { return State.IsRevertPath; }
    int32_t GetAllComplitedWaves() const { return State.AllCompletedWaves; }
    int32_t GetAllComplitedWavesInGenerate() const { return State.AllCompletedWavesInGenerate; }
    // The waves from the start of the leg to a point; to the start itself, those sailed so far.
    int32_t GetDistanceWaveCount(std::string_view id) const;

    // Captures. A point that is not captured has level 0.
    const std::vector<MapPoint>& GetCapturedPoints() const { return State.CapturedPoints; }
    int32_t GetCaptureLevelPoint(std::string_view id) const;
    int32_t GetMapPointLevel(std::string_view id) const { return GetCaptureLevelPoint(id); }
    int32_t GetNextCaptureLevelPoint(std::string_view id) const;
    // The waves that lead from this capture level to the next; 0 at the top.
    int32_t GetTotalWaveForCapture(int32_t level) const;
    int32_t GetWaveForNextLevelCapture(std::string_view id) const;
    // 0 once the treasure has been taken.
    int32_t GetTreasureBonus(std::string_view id) const;

    // The map level rises with the key points captured, and widens the open circle around the home point.
    int32_t GetMapLevel() const;
    int32_t GetMaxMapLevel() const;
    bool IsMaxMapLevel() const { return GetMapLevel() >= GetMaxMapLevel(); }
    int32_t GetCountCaptureKeyPoint() const;
    // The key points that the current level took, not those that the next one takes.
    int32_t GetNeedKeyForLevel() const;
    float GetMapPointSizeWidth() const;
    float GetMapPointSizeHeight() const;
    float GetStartLevelRadius() const;
    float GetLevelRadius() const;
    float GetDistanceFromBasePoint(std::string_view id) const;
    bool IsLockMapLevelPoint(std::string_view id) const { return GetDistanceFromBasePoint(id) > GetLevelRadius(); }

    // What the map does to the battle and its rewards.
    // Empty except on the last sub-wave before a boss point.
    std::string GetSpecialBossId() const;
    double GetPointDpsCoeff() const;
    double GetWelcomeBonusMapCoeff() const;

    // Buildings, with their prices in Material.
    BuildingType GetMainBuildInPoint(std::string_view id) const;
    std::string GetMainBuildIdInPoint(std::string_view id) const;
    bool IsHasBuildingTypeInPoint(std::string_view id, BuildingType type) const;
    bool IsHasPortInPoint(std::string_view id) const { return IsHasBuildingTypeInPoint(id, BuildingType::Port); }
    bool IsHasDefencesInPoint(std::string_view id) const { return IsHasBuildingTypeInPoint(id, BuildingType::Defence); }
    int32_t GetMainBuildPrice(BuildingType type) const;
    int32_t GetPortBuildPrice(std::string_view id) const;
    int32_t GetDefencesBuildPrice() const;

    // What the mines and laboratories have piled up since the last collection.
    bool IsHasResourcesSource() const;
    bool IsHasMaterialSource() const;
    int32_t MaterialCount(DateTime time) const;
    int32_t TechnologyCount(DateTime time) const;
    int32_t GetCountPeriodResUpdate(DateTime time) const;
    DateTime GetLastTakeDate() const { return {State.LastTakeResTimestamp}; }
    // Negative once a period is due.
    TimeSpan GetResCooldown(DateTime now) const;

    // What a point gives at its capture level or the next. One not yet captured shows the yields of level 1.
    CurrencyType GetResName(std::string_view id, bool isForNextLevel) const;
    int32_t GetResCount(std::string_view id, CurrencyType type, bool isForNextLevel) const;
    float GetNextTradePostBonus(std::string_view id, bool isForNextLevel) const;
    Decimal GetMutationBonus(std::string_view id, bool isForNextLevel) const;

    void OnInjected() override;
    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    void ChooseNewLocation(const std::string& id);
    void StartWave();
    void CompleteWave();
    void SkipWave(int32_t count);
    bool BuildMain(const std::string& id, BuildingType type);
    bool BuildPortInPoint(const std::string& id);
    bool BuildDefencesInPoint(const std::string& id);
    bool TeleportInPoint(const std::string& id);
    bool TeleportInPointWithPort(const std::string& id);
    void TakeAllResources(DateTime now);
    void SetResourceTakeTime(DateTime now);
    void UpdateMapStateForBuilding();

    void OnEndWaveInternal() { CompleteWave(); }
    void OnEndGenerationInternal();
    void OnStartGenerationInternal();

    const MapPointDef& HomePoint() const;
    const MapPoint* FindCaptured(std::string_view id) const;
    MapPoint* FindCaptured(std::string_view id);
    double GetDistanceBetweenPoints(std::string_view a, std::string_view b) const;
    std::string GetNearestFreeLocation() const;
    void SetStartLocation(const std::string& id);
    void SetTotalWavesCount();
    void OnWayFinished(std::string id);
    void AddOrUpdatePlayerPoint(const std::string& id);
    void GiveRewardReachedPoint(const MapPoint& point);
    void GiveFirstCaptureReward(std::string_view rewardId, std::string_view itemId, std::string_view source);

    MapPoint MakePoint(const MapPointDef& def, int32_t captureLevel) const;
    BuildingType ConvertPointForBuild(const MapPointDef& def) const;
    std::string BoughtBuildingId(BuildingType type) const;
    bool BuildSecondary(const std::string& id, BuildingType type, int32_t price);
    bool PayForBuilding(const std::string& id, BuildingType type, int32_t price);
    int32_t CountMainBuildings(BuildingType type) const;
    int32_t UncappedYield(BuildingType source, std::vector<int32_t> ResourceGeneratorDef::*yields, DateTime time) const;
    int32_t ShownLevel(std::string_view id, bool isForNextLevel) const;

    Injected<RewardModule> _rewardModule;
    Injected<EnemyWavesModule> _enemyWavesModule;
    Injected<GenerationModule> _generationModule;
    Injected<IronwakeSettingsModule> _settings;
    Injected<MoneyModule> _moneyModule;
    Injected<CalculatorModule> _calculatorModule;
};

}  // namespace ironwake
