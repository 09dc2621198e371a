/*
 * Decides which buildings stand on captured map points, what they cost and what they give. A main
 * building comes from the point's definition or is bought, and secondary ones fill the free
 * places. The build methods check the point, the place and the price, then write the building into
 * State.CapturedPoints and go on to PayForBuilding. Yields are not stored: they are worked out on
 * demand from State.LastTakeResTimestamp, the buildings and the capture levels, and
 * TakeAllResources pays them out and restarts the count. Teleports first charge or check for a
 * port, then hand over to OnWayFinished.
 */
#include "shared_logic/modules/map_module.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/globals.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/reward_module.h"

namespace ironwake {
namespace {

// Enough for one port and one set of defences, as BuildSecondary refuses a second of the same
// type.
constexpr size_t kSecondaryPlaces = 2;

std::vector<BuildingType> FreeSecondaryPlaces() {
    return std::vector(kSecondaryPlaces, BuildingType::Empty);
}

bool HasSecondary(const MapPoint& point, BuildingType type) {
    return std::ranges::count(point.SecondaryBuilding, type) > 0;
}

// The tables list what a building gives from capture level 1 on.
auto AtLevel(const auto& values, int32_t captureLevel) {
    // Level 3 reads index 2. Level 0 has no entry: the index wraps to a huge value and at()
    // throws, so callers must pass 1 or more.
    return values.at(static_cast<size_t>(captureLevel) - 1);
}

}  // namespace

// The id is taken from the definition even when the main building type comes out as Empty.
MapPoint MapModule::MakePoint(const MapPointDef& def, int32_t captureLevel) const {
    return {.Id = def.Id,
            .CaptureLevel = captureLevel,
            .MainBuildingType = ConvertPointForBuild(def),
            .MainBuildingId = def.PointMechanicsId,
            .SecondaryBuilding = FreeSecondaryPlaces()};
}

BuildingType MapModule::ConvertPointForBuild(const MapPointDef& def) const {
    if (def.InitPointType == PointType::TechNode) return BuildingType::TechNode;
    if (def.InitPointType == PointType::TradePost) return BuildingType::TradePost;
    if (def.InitPointType != PointType::ResGenerator) return BuildingType::Empty;

    // A generator counts as a mine if it yields Material at some level: {0, 5, 10} sums to 15 and
    // gives Mine, {0, 0, 0} gives Laboratory. The sum is 64 bits wide, so large yields do not
    // overflow it.
    int64_t material = 0;
    for (int32_t yield : _defs->ResourceGeneratorDefs.At(def.PointMechanicsId).MaterialCount) material += yield;
    return material < 1 ? BuildingType::Laboratory : BuildingType::Mine;
}

// Brings a save from before there were buildings up to date.
void MapModule::UpdateMapStateForBuilding() {
    for (MapPoint& point : State.CapturedPoints) {
        const MapPointDef* def = _defs->MapPointDefs.Find(point.Id);
        if (!def) continue;
        // Only an Empty main building is filled in, so one that the player bought is kept and
        // running this again changes nothing.
        if (point.MainBuildingType == BuildingType::Empty && def->InitPointType != PointType::Empty) {
            point.MainBuildingType = ConvertPointForBuild(*def);
            point.MainBuildingId = def->PointMechanicsId;
        }
        if (point.SecondaryBuilding.IsNil()) point.SecondaryBuilding = FreeSecondaryPlaces();
    }
}

BuildingType MapModule::GetMainBuildInPoint(std::string_view id) const {
    const MapPoint* point = FindCaptured(id);
    return point ? point->MainBuildingType : BuildingType::Empty;
}

// A point that is not captured answers with its definition's id, which lets GetResCount and
// GetNextTradePostBonus quote yields before the capture. GetMainBuildInPoint answers Empty for the
// same point.
std::string MapModule::GetMainBuildIdInPoint(std::string_view id) const {
    const MapPoint* point = FindCaptured(id);
    return point ? point->MainBuildingId : _defs->MapPointDefs.At(id).PointMechanicsId;
}

bool MapModule::IsHasBuildingTypeInPoint(std::string_view id, BuildingType type) const {
    const MapPoint* point = FindCaptured(id);
    if (!point || point->SecondaryBuilding.empty()) return false;
    return HasSecondary(*point, type) || point->MainBuildingType == type;
}

int32_t MapModule::CountMainBuildings(BuildingType type) const {
    return static_cast<int32_t>(std::ranges::count(State.CapturedPoints, type, &MapPoint::MainBuildingType));
}

// Each further building of a type costs more. With two mines and a coefficient of 100, the third
// costs 300. Mines that came with their points count as well as bought ones.
int32_t MapModule::GetMainBuildPrice(BuildingType type) const {
    return HollinMathf::WrappingMultiply(CountMainBuildings(type) + 1, _settings->ResMapBuildPriceCoeff());
}

int32_t MapModule::GetPortBuildPrice(std::string_view id) const {
    const float price = GetDistanceFromBasePoint(id) * static_cast<float>(_settings->PortMapBuildPriceCoeffs());
    // Fractions are dropped in the player's favour: a distance of 12.5 at a coefficient of 3 costs
    // 37.
    return HollinMathf::FloorToInt(price);
}

int32_t MapModule::GetDefencesBuildPrice() const {
    return HollinMathf::WrappingMultiply(_settings->DefencesMapBuildPriceCoeff(), GetMapLevel());
}

bool MapModule::BuildMain(const std::string& id, BuildingType type) {
    MapPoint* point = FindCaptured(id);
    if (!point || point->MainBuildingType != BuildingType::Empty) return false;
    // The price must be taken before the building is placed, or the new building would count
    // towards its own price.
    const int32_t price = GetMainBuildPrice(type);
    if (!_moneyModule->EnoughMoney(CurrencyType::Material, price)) return false;

    // The building is placed before it is paid for. This relies on EnoughMoney above, as
    // PayForBuilding does not take the building back if the charge is refused.
    point->MainBuildingType = type;
    point->MainBuildingId = BoughtBuildingId(type);
    return PayForBuilding(id, type, price);
}

std::string MapModule::BoughtBuildingId(BuildingType type) const {
    const auto& tradePosts = _defs->WelcomeBonusInPointDefs;
    // A bought trade post takes the last definition, so the order of that list matters and it must
    // not be empty.
    if (type == BuildingType::TradePost) return tradePosts[tradePosts.size() - 1].Id;
    return type == BuildingType::Laboratory ? _settings->LaboratoryBuildId() : _settings->MineBuildId();
}

bool MapModule::BuildPortInPoint(const std::string& id) {
    return BuildSecondary(id, BuildingType::Port, GetPortBuildPrice(id));
}

bool MapModule::BuildDefencesInPoint(const std::string& id) {
    return BuildSecondary(id, BuildingType::Defence, GetDefencesBuildPrice());
}

bool MapModule::BuildSecondary(const std::string& id, BuildingType type, int32_t price) {
    MapPoint* point = FindCaptured(id);
    if (!point || HasSecondary(*point, type)) return false;
    // Takes the first free place: {Port, Empty} has its second place filled. With no free place
    // nothing is built or charged.
    const auto place = std::ranges::find(point->SecondaryBuilding, BuildingType::Empty);
    if (place == point->SecondaryBuilding.end()) return false;
    if (!_moneyModule->EnoughMoney(CurrencyType::Material, price)) return false;

    *place = type;
    return PayForBuilding(id, type, price);
}

// A port at home is free, and so are defences at map level 0.
bool MapModule::PayForBuilding(const std::string& id, BuildingType type, int32_t price) {
    OnBuildInPoint.Schedule(id);
    Reports().CurrencySpent("Material", EnumName(type), std::to_string(price), Constants::AnalyticsSource::MapBuild,
                            "0");
    // SpendMaterial refuses 0, so without the first test a free building would be reported as
    // failed although it already stands.
    return price <= 0 || _moneyModule->SpendMaterial(price);
}

bool MapModule::TeleportInPoint(const std::string& id) {
    const BigInteger price = _settings->PriceMapTeleportHard();
    // The charge comes first. If it is refused, the ship does not move and nothing is reported.
    if (!_moneyModule->SpendHard(price)) return false;

    OnWayFinished(id);
    // The capture level in the report is read after OnWayFinished has run, not before.
    Reports().CurrencySpent("Hard", id, price.ToString(), Constants::AnalyticsSource::MapTeleport,
                            std::to_string(GetCaptureLevelPoint(id)));
    return true;
}

bool MapModule::TeleportInPointWithPort(const std::string& id) {
    // Only a captured point can have a port, so this also turns away points that are not captured.
    // There is no charge on this way.
    if (!IsHasPortInPoint(id)) return false;

    OnWayFinished(id);
    return true;
}

double MapModule::GetPointDpsCoeff() const {
    // 1 leaves the damage unchanged. Defences count only while the ship is at the point, not on
    // the way to it.
    if (!State.IsReachedPoint || !IsHasDefencesInPoint(State.FinalLocationId)) return 1;

    const auto level = static_cast<float>(GetCaptureLevelPoint(State.FinalLocationId));
    // With a coefficient of 0.1, level 3 gives 1.3. The steps are done in float and widened only
    // on return; working in double could change the last digits.
    const float bonus = _settings->DefencesMapPointDPSCoeff() * level;
    const float coeff = 1 + bonus;
    return coeff;
}

double MapModule::GetWelcomeBonusMapCoeff() const {
    double sum = 0;
    for (const MapPoint& point : State.CapturedPoints) {
        if (point.MainBuildingType != BuildingType::TradePost) continue;
        // Whole coefficients are added up, so 1.2 and 1.5 give 2.7, and no trade post at all gives
        // 0 rather than 1.
        sum += AtLevel(_defs->WelcomeBonusInPointDefs.At(point.MainBuildingId).Coeffs, point.CaptureLevel);
    }
    return sum;
}

bool MapModule::IsHasResourcesSource() const {
    return IsHasMaterialSource() || CountMainBuildings(BuildingType::Laboratory) > 0;
}

bool MapModule::IsHasMaterialSource() const {
    return CountMainBuildings(BuildingType::Mine) > 0;
}

// The decimal rounds to 15 digits, so that a period that falls one bit short still counts.
int32_t MapModule::GetCountPeriodResUpdate(DateTime time) const {
    // Only whole periods count: 9 hours at 4 hours a period are 2.25, which gives 2.
    const double periods = (time - GetLastTakeDate()).TotalHours() / _settings->ResourcesUpdateHours();
    return Decimal(periods).Floor().ToInt32();
}

TimeSpan MapModule::GetResCooldown(DateTime now) const {
    // Measured from the last collection, not from the latest full period: 9 hours after it, with
    // periods of 4 hours, this is -5 hours.
    return TimeSpan::FromHours(_settings->ResourcesUpdateHours()) - (now - GetLastTakeDate());
}

// Adds up one period's yield over the buildings of one type, then multiplies by the periods. Mines
// that give 10 and 15 make 75 in 3 periods. The present capture levels apply to the whole time,
// even to periods before a level was gained. The member pointer picks the Material or the
// Technology table.
int32_t MapModule::UncappedYield(BuildingType source, std::vector<int32_t> ResourceGeneratorDef::*yields,
                                 DateTime time) const {
    if (!IsHasResourcesSource()) return 0;
    const int32_t periods = GetCountPeriodResUpdate(time);
    if (periods <= 0) return 0;

    int32_t perPeriod = 0;
    for (const MapPoint& point : State.CapturedPoints) {
        if (point.MainBuildingType != source) continue;
        const ResourceGeneratorDef& generator = _defs->ResourceGeneratorDefs.At(point.MainBuildingId);
        perPeriod = HollinMathf::WrappingAdd(perPeriod, AtLevel(generator.*yields, point.CaptureLevel));
    }
    return HollinMathf::WrappingMultiply(perPeriod, periods);
}

int32_t MapModule::MaterialCount(DateTime time) const {
    const int32_t yield = UncappedYield(BuildingType::Mine, &ResourceGeneratorDef::MaterialCount, time);
    return std::min(yield, _settings->MaxMaterialInMap());
}

// The server compares with the cap of Material, so the two caps should be kept equal.
int32_t MapModule::TechnologyCount(DateTime time) const {
    const int32_t yield = UncappedYield(BuildingType::Laboratory, &ResourceGeneratorDef::TechCount, time);
    return yield > _settings->MaxMaterialInMap() ? _settings->MaxTechInMap() : yield;
}

void MapModule::TakeAllResources(DateTime now) {
    // Both counts are measured from the last collection, so they must be read before the timestamp
    // moves. A period that has only partly passed is not carried over.
    const int32_t material = MaterialCount(now);
    const int32_t technology = TechnologyCount(now);
    _rewardModule->GiveResourceReward(material, technology);
    State.LastTakeResTimestamp = CommandTimestamp().Ticks;
    OnTakeAllResources.Schedule();
}

void MapModule::SetResourceTakeTime(DateTime now) {
    // Does nothing outside debug mode.
    if (Global<SharedLogicSettings>().IsDebug) State.LastTakeResTimestamp = now.Ticks;
}

int32_t MapModule::ShownLevel(std::string_view id, bool isForNextLevel) const {
    // A point that is not captured has level 0, which the tables cannot be read at, so it is
    // raised to 1.
    return isForNextLevel ? GetNextCaptureLevelPoint(id) : std::max(GetCaptureLevelPoint(id), 1);
}

CurrencyType MapModule::GetResName(std::string_view id, bool isForNextLevel) const {
    // Hard is the answer for a point without a resource generator. Otherwise the yield at the
    // shown level decides.
    if (!_defs->ResourceGeneratorDefs.Find(GetMainBuildIdInPoint(id))) return CurrencyType::Hard;

    const bool yieldsMaterial = GetResCount(id, CurrencyType::Material, isForNextLevel) != 0;
    return yieldsMaterial ? CurrencyType::Material : CurrencyType::Technology;
}

int32_t MapModule::GetResCount(std::string_view id, CurrencyType type, bool isForNextLevel) const {
    const ResourceGeneratorDef* generator = _defs->ResourceGeneratorDefs.Find(GetMainBuildIdInPoint(id));
    if (!generator) return 0;

    // Any type other than Material reads the Technology yields.
    const auto& yields = type == CurrencyType::Material ? generator->MaterialCount : generator->TechCount;
    return AtLevel(yields, ShownLevel(id, isForNextLevel));
}

float MapModule::GetNextTradePostBonus(std::string_view id, bool isForNextLevel) const {
    const WelcomeBonusInPointDef* tradePost = _defs->WelcomeBonusInPointDefs.Find(GetMainBuildIdInPoint(id));
    // The coefficient is a multiplier and the result only its gain: 1.2 is returned as about 0.2.
    return tradePost ? AtLevel(tradePost->Coeffs, ShownLevel(id, isForNextLevel)) - 1 : 0;
}

Decimal MapModule::GetMutationBonus(std::string_view id, bool isForNextLevel) const {
    // Read from the definition, not from the captured point, so a building bought there does not
    // change the mutation.
    const std::string& mutationId = _defs->MapPointDefs.At(id).PointMechanicsId;
    const int32_t level = ShownLevel(id, isForNextLevel);
    if (mutationId.empty() || level > _settings->MaxCaptureMapPoint()) return 0;
    return _calculatorModule->GetMutationBonusWithLevelPoint(mutationId, level);
}

}  // namespace ironwake
