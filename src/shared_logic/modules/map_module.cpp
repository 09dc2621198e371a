/*
 * Sails the ship along a route of waves between map points and captures the point where the route
 * ends. ChooseNewLocation sets the start, the destination and the number of waves; CompleteWave
 * counts them off, and after the last one OnWayFinished makes the destination the new start and
 * updates its capture level. From then on IsReachedPoint holds, and further waves are fought there
 * for the next level. The end of a generation returns the start to the home point, and the next
 * generation chooses a route from it.
 */
#include "shared_logic/modules/map_module.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/enum_names.h"
#include "base/globals.h"
#include "foundation/core/collections/list_search.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/reward_module.h"

namespace ironwake {
namespace {

// These three are fixed, whatever the settings say.
constexpr int32_t kHomeCaptureLevel = 5;
constexpr int32_t kSpecialBossSubWave = 10;
// Counted in waves, and 100 itself still qualifies. With the default of 4 waves per unit of
// distance, a point 25 units away can be chosen and one 26 away cannot.
constexpr int32_t kFarthestFreeLocationWaves = 100;

const MapPointDef& FlaggedPoint(const Definitions& defs, bool MapPointDef::*flag, std::string_view flagName) {
    const MapPointDef* def = FindBy(defs.MapPointDefs, flag, true);
    if (!def) throw std::out_of_range(fmt::format("No map point has {}", flagName));
    return *def;
}

// Measured from the origin: with X from -300 to 200 the extent is 300, not 500.
float Extent(const Definitions& defs, float MapPointDef::*axis) {
    float extent = 0;
    for (const MapPointDef& def : defs.MapPointDefs) extent = std::max(extent, std::abs(def.*axis));
    return extent;
}

}  // namespace

void MapModule::OnInjected() {
    _enemyWavesModule->OnEndWaveInternal.Add([this] { OnEndWaveInternal(); });
    _generationModule->OnGenerationFinishedInternal.Add([this] { OnEndGenerationInternal(); });
    _generationModule->OnGenerationStartedInternal.Add([this] { OnStartGenerationInternal(); });
}

void MapModule::MakeDefaultState() {
    // Assigning a whole new state clears the other fields, so no earlier captures remain.
    State = {.CurrentWavesCount = 1};
    State.CapturedPoints.push_back(MakePoint(HomePoint(), kHomeCaptureLevel));
    // The start must be set first: ChooseNewLocation compares the destination with it and measures
    // the route from it.
    SetStartLocation(HomePoint().Id);
    ChooseNewLocation(FlaggedPoint(*_defs, &MapPointDef::IsFirst, "IsFirst").Id);
}

const MapPointDef& MapModule::HomePoint() const {
    return FlaggedPoint(*_defs, &MapPointDef::IsStart, "IsStart");
}

const MapPoint* MapModule::FindCaptured(std::string_view id) const {
    return FindBy(State.CapturedPoints, &MapPoint::Id, id);
}

MapPoint* MapModule::FindCaptured(std::string_view id) {
    return FindBy(State.CapturedPoints, &MapPoint::Id, id);
}

double MapModule::GetDistanceBetweenPoints(std::string_view a, std::string_view b) const {
    const MapPointDef& from = _defs->MapPointDefs.At(a);
    const MapPointDef& to = _defs->MapPointDefs.At(b);
    const float dy = from.PointY - to.PointY;
    const float dx = from.PointX - to.PointX;
    // Summed in float and widened just for the root. Another precision could move a distance
    // across a half, and so change the number of waves.
    const float squared = dy * dy + dx * dx;
    return std::sqrt(double{squared});
}

int32_t MapModule::GetDistanceWaveCount(std::string_view id) const {
    const std::string& startId = _defs->MapPointDefs.At(State.StartLocationId).Id;
    // For the point the ship left, the answer is the number of waves completed since: 3 while the
    // fourth is under way.
    if (startId == id) return State.CurrentWavesCount - 1;

    const double distance = std::nearbyint(GetDistanceBetweenPoints(startId, id));  // Halves go to the even side.
    // A distance of 2.6 rounds to 3, which makes 12 waves at the default of 4 per unit.
    return HollinMathf::WrappingMultiply(HollinMathf::ToInt(distance), _settings->MinWaveInMap());
}

int32_t MapModule::GetRemainWave() const {
    // Includes the current wave: at wave 3 of 12 there are 10 left.
    return State.TotalWavesCount - State.CurrentWavesCount + 1;
}

void MapModule::SetStartLocation(const std::string& id) {
    State.StartLocationId = id;
    OnSetStartLocation.Schedule(id);
}

void MapModule::SetTotalWavesCount() {
    // Reads IsReachedPoint and both locations, so callers set those first. At a fully captured
    // point the total is 0.
    State.TotalWavesCount = State.IsReachedPoint ? GetWaveForNextLevelCapture(State.StartLocationId)
                                                 : GetDistanceWaveCount(State.FinalLocationId);
    OnSetNewLocation.Schedule();
}

void MapModule::ChooseNewLocation(const std::string& id) {
    // A ship that was turning back counts as having arrived. If it left A for B, turned back and
    // now chooses B again, the start becomes A and the full route begins at wave 1.
    if (State.IsRevertPath) SetStartLocation(State.FinalLocationId);
    State.CurrentWavesCount = 1;
    State.IsRevertPath = false;

    // Turning back takes one wave, however far the ship has come.
    if (id == GetStartLocation()) {
        SetStartLocation(State.FinalLocationId);
        // Must be copied before the total is recomputed. A route from A to B of 12 waves becomes
        // one from B to A; the distance is the same, so SetTotalWavesCount gives 12 again and the
        // ship stands at wave 12 of 12.
        State.CurrentWavesCount = State.TotalWavesCount;
        State.IsRevertPath = true;
    }

    State.FinalLocationId = id;
    // Cleared before SetTotalWavesCount, which would otherwise count the waves for a capture level
    // and not for the distance.
    State.IsReachedPoint = false;
    SetTotalWavesCount();
    OnChooseNewFinalLocation.Schedule(id);
    // Scheduled for a new route too, although no wave has been completed, so subscribers cannot
    // count waves by this event.
    OnWaveComplited.Schedule();
}

void MapModule::StartWave() {
    OnWaveStart.Schedule(State.CurrentWavesCount);
    _enemyWavesModule->StartWave();
}

void MapModule::CompleteWave() {
    _rewardModule->GiveRewardEndPack();
    HollinMathf::WrappingIncrement(State.AllCompletedWaves);
    // This counter starts again with each generation, while AllCompletedWaves runs on.
    HollinMathf::WrappingIncrement(State.AllCompletedWavesInGenerate);
    OnWaveComplited.Schedule();
    // Tested before the counter moves: wave 11 of 12 becomes 12, and completing wave 12 ends the
    // route.
    if (IsLastWave()) {
        OnWayFinished(State.FinalLocationId);
    } else {
        HollinMathf::WrappingIncrement(State.CurrentWavesCount);
    }
}

void MapModule::SkipWave(int32_t count) {
    if (!Global<SharedLogicSettings>().IsDebug) return;

    // Each skipped wave takes the normal path, so rewards are paid and points captured on the way.
    for (int32_t wave = 0; wave < count; ++wave) CompleteWave();
    OnSkipWaveDebug.Schedule();
}

void MapModule::OnWayFinished(std::string id) {
    State.CurrentWavesCount = 1;
    State.FinalLocationId = id;
    SetStartLocation(id);
    // Must come before the total is set, since it updates IsReachedPoint and the capture level. A
    // point captured for the first time has level 1, so the total becomes the waves for level 2.
    AddOrUpdatePlayerPoint(id);
    SetTotalWavesCount();
}

void MapModule::AddOrUpdatePlayerPoint(const std::string& id) {
    MapPoint* point = FindCaptured(id);
    if (!point) {
        const MapPointDef& def = _defs->MapPointDefs.At(id);
        // Asked before the new point is added, so that it cannot count itself as an earlier
        // source. Later sources leave the running timestamp alone.
        const bool isFirstSource = def.InitPointType == PointType::ResGenerator && !IsHasResourcesSource();
        if (isFirstSource) State.LastTakeResTimestamp = CommandTimestamp().Ticks;

        State.CapturedPoints.push_back(MakePoint(def, 1));
        State.IsReachedPoint = true;
        GiveRewardReachedPoint(State.CapturedPoints.back());
    } else if (!State.IsReachedPoint) {
        // The ship has come back to a point it captured before: it is marked as reached, with no
        // new level and no reward.
        State.IsReachedPoint = true;
    } else if (point->CaptureLevel < _settings->MaxCaptureMapPoint()) {
        // The ship was already here and has finished another set of waves, which raises the level
        // until the maximum is reached.
        HollinMathf::WrappingIncrement(point->CaptureLevel);
        GiveRewardReachedPoint(*point);
    }
}

void MapModule::GiveRewardReachedPoint(const MapPoint& point) {
    const std::string softReward = _rewardModule->GiveSoftRewardCapturePoint(point.CaptureLevel);

    const MapPointDef& def = _defs->MapPointDefs.At(point.Id);
    const std::string& mechanicsId = def.PointMechanicsId;
    // The treasure and the point's own reward are paid once, at level 1. The soft reward above and
    // the mutation reward below come with every level gained.
    if (point.CaptureLevel == 1) {
        if (def.InitPointType == PointType::Treasure && !mechanicsId.empty()) {
            GiveFirstCaptureReward(_defs->TreasureInPointDefs.At(mechanicsId).RewardId, mechanicsId,
                                   "TreasureRewardMap");
        }
        GiveFirstCaptureReward(def.RewardId, def.Id, Constants::AnalyticsSource::CapturePoint);
    }
    if (point.MainBuildingType == BuildingType::TechNode && !mechanicsId.empty()) {
        _rewardModule->GiveMutationRewardCapturePoint(mechanicsId, point.CaptureLevel);
    }
    OnReachedPoint.Schedule(State.FinalLocationId, point.CaptureLevel, softReward);
}

void MapModule::GiveFirstCaptureReward(std::string_view rewardId, std::string_view itemId, std::string_view source) {
    if (rewardId.empty()) return;

    _rewardModule->TransferByRewardId(rewardId);
    // One reward id can cover several rows, and each is reported on its own.
    for (const RewardDef* row : _rewardModule->GetRewardDefs(rewardId)) {
        Reports().CurrencyGain(EnumName(row->RewardType), itemId, std::to_string(row->ProductCount), source);
    }
}

void MapModule::OnEndGenerationInternal() {
    State.CurrentWavesCount = 1;
    State.AllCompletedWavesInGenerate = 0;
    State.IsRevertPath = false;
    // FinalLocationId and the captured points are kept, because OnStartGenerationInternal looks at
    // both to choose the next destination.
    SetStartLocation(HomePoint().Id);
}

// The new generation sails for the old destination, unless there is nothing left to win there.
void MapModule::OnStartGenerationInternal() {
    const bool isFullyCaptured = GetCaptureLevelPoint(State.FinalLocationId) >= _settings->MaxCaptureMapPoint();
    const std::string destination = isFullyCaptured ? GetNearestFreeLocation() : GetFinalLocation();
    ChooseNewLocation(destination);
}

// A tie goes to the later row.
std::string MapModule::GetNearestFreeLocation() const {
    // The start is the answer when no point that can still gain a level lies within reach.
    std::string nearest = State.StartLocationId;
    int32_t fewestWaves = kFarthestFreeLocationWaves;
    for (const MapPointDef& def : _defs->MapPointDefs) {
        if (GetCaptureLevelPoint(def.Id) >= _settings->MaxCaptureMapPoint()) continue;
        const int32_t waves = GetDistanceWaveCount(def.Id);
        if (waves > fewestWaves) continue;
        nearest = def.Id;
        fewestWaves = waves;
    }
    return nearest;
}

int32_t MapModule::GetCaptureLevelPoint(std::string_view id) const {
    const MapPoint* point = FindCaptured(id);
    return point ? point->CaptureLevel : 0;
}

int32_t MapModule::GetNextCaptureLevelPoint(std::string_view id) const {
    return std::min(GetCaptureLevelPoint(id) + 1, _settings->MaxCaptureMapPoint());
}

int32_t MapModule::GetTotalWaveForCapture(int32_t level) const {
    // The waves lead to the next level, so level 2 looks up the setting for level 3.
    return level < _settings->MaxCaptureMapPoint() ? _settings->WaveCountCaptureLevel(level + 1) : 0;
}

int32_t MapModule::GetWaveForNextLevelCapture(std::string_view id) const {
    const MapPoint* point = FindCaptured(id);
    // A point not yet captured gives 0, as its first level is earned by the route to it.
    return point ? GetTotalWaveForCapture(point->CaptureLevel) : 0;
}

int32_t MapModule::GetTreasureBonus(std::string_view id) const {
    // The treasure is paid at the first capture, so a captured point has none left to show.
    if (FindCaptured(id)) return 0;
    const TreasureInPointDef* treasure = _defs->TreasureInPointDefs.Find(_defs->MapPointDefs.At(id).PointMechanicsId);
    if (!treasure) return 0;

    const RewardDef* reward = FindBy(_defs->RewardDefs, &RewardDef::RewardId, treasure->RewardId);
    return reward ? reward->ProductCount : 0;
}

int32_t MapModule::GetCountCaptureKeyPoint() const {
    const auto isCapturedKey = [this](const MapPointDef& def) { return def.IsLevelPoint && FindCaptured(def.Id); };
    return static_cast<int32_t>(std::ranges::count_if(_defs->MapPointDefs, isCapturedKey));
}

int32_t MapModule::GetMapLevel() const {
    const int32_t keyPoints = GetCountCaptureKeyPoint();
    int32_t level = 0;
    for (const MapLevelDef& def : _defs->MapLevelDefs) {
        // The highest level whose threshold is met wins, whatever the order of the rows. With
        // thresholds of 0, 3 and 7 for levels 0, 1 and 2, 4 key points give level 1.
        if (def.CountCapturePoints <= keyPoints) level = std::max(level, def.Level);
    }
    return level;
}

int32_t MapModule::GetMaxMapLevel() const {
    int32_t level = 0;
    for (const MapLevelDef& def : _defs->MapLevelDefs) level = std::max(level, def.Level);
    return level;
}

int32_t MapModule::GetNeedKeyForLevel() const {
    // Looks up the level already reached, so the result is that level's own threshold and not the
    // next one's.
    const MapLevelDef* def = FindBy(_defs->MapLevelDefs, &MapLevelDef::Level, GetMapLevel());
    return def ? def->CountCapturePoints : 0;
}

float MapModule::GetMapPointSizeWidth() const {
    return Extent(*_defs, &MapPointDef::PointX);
}

float MapModule::GetMapPointSizeHeight() const {
    return Extent(*_defs, &MapPointDef::PointY);
}

float MapModule::GetStartLevelRadius() const {
    // The extra one leaves a ring beyond the highest level and keeps the divisor above zero: a
    // width of 900 and 2 levels give 300.
    return GetMapPointSizeWidth() / static_cast<float>(GetMaxMapLevel() + 1);
}

float MapModule::GetLevelRadius() const {
    return GetStartLevelRadius() * static_cast<float>(GetMapLevel());
}

float MapModule::GetDistanceFromBasePoint(std::string_view id) const {
    return static_cast<float>(GetDistanceBetweenPoints(HomePoint().Id, id));
}

std::string MapModule::GetSpecialBossId() const {
    // The sub-wave must be exactly 10, so earlier sub-waves of the last wave give an empty id.
    const bool isLastFight = IsLastWave() && _enemyWavesModule->GetCurrentNumSubWave() == kSpecialBossSubWave;
    if (State.IsReachedPoint || !isLastFight) return {};

    const MapPointDef& destination = _defs->MapPointDefs.At(State.FinalLocationId);
    if (destination.InitPointType != PointType::Boss) return {};
    return destination.PointMechanicsId;
}

std::vector<std::string_view> MapModule::QueryNames() const {
    // Lists queries alone; methods that change the state, such as ChooseNewLocation and SkipWave,
    // are left out.
    return {"GetStartLocation",
            "GetFinalLocation",
            "GetCurrentWavesCount",
            "GetTotalWavesCount",
            "GetRemainWave",
            "IsLastWave",
            "IsReachedPoint",
            "IsRevertPath",
            "GetAllComplitedWaves",
            "GetAllComplitedWavesInGenerate",
            "GetDistanceWaveCount",
            "GetCapturedPoints",
            "GetCaptureLevelPoint",
            "GetMapPointLevel",
            "GetNextCaptureLevelPoint",
            "GetTotalWaveForCapture",
            "GetWaveForNextLevelCapture",
            "GetTreasureBonus",
            "GetMapLevel",
            "GetMaxMapLevel",
            "IsMaxMapLevel",
            "GetCountCaptureKeyPoint",
            "GetNeedKeyForLevel",
            "GetMapPointSizeWidth",
            "GetMapPointSizeHeight",
            "GetStartLevelRadius",
            "GetLevelRadius",
            "GetDistanceFromBasePoint",
            "IsLockMapLevelPoint",
            "GetSpecialBossId",
            "GetPointDpsCoeff",
            "GetWelcomeBonusMapCoeff",
            "GetMainBuildInPoint",
            "GetMainBuildIdInPoint",
            "IsHasBuildingTypeInPoint",
            "IsHasPortInPoint",
            "IsHasDefencesInPoint",
            "GetMainBuildPrice",
            "GetPortBuildPrice",
            "GetDefencesBuildPrice",
            "IsHasResourcesSource",
            "IsHasMaterialSource",
            "MaterialCount",
            "TechnologyCount",
            "GetCountPeriodResUpdate",
            "GetLastTakeDate",
            "GetResCooldown",
            "GetResName",
            "GetResCount",
            "GetNextTradePostBonus",
            "GetMutationBonus"};
}

}  // namespace ironwake
