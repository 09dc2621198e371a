/*
 * Chooses the ship's course on the chart, collects resources and puts up buildings at captured
 * points. Each errand first asks the rules modules whether there is something to do, and only then
 * opens the map, selects a point and taps its buttons. A gesture that fails ends the errand, and
 * as nothing is remembered here, the next call decides afresh.
 */
#include <algorithm>
#include <climits>

#include "base/enum_names.h"
#include "driver/autoplay/errands.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake::Autoplay {

namespace {

// The chart glides to the ship when it opens.
constexpr double kChartSettleSeconds = 0.8;
// These count as so many waves nearer or farther than they are.
constexpr int32_t kKeyPointLure = 2;
constexpr int32_t kCapturedPointDetour = 1000;
constexpr BuildingType kMainBuildings[] = {BuildingType::Laboratory, BuildingType::TradePost, BuildingType::Mine};

bool OpenMap(Hands& hands) {
    return hands.Open("OpenMap") && hands.Wait(kChartSettleSeconds);
}

// A point that lies under a panel is dragged into the open first.
bool Select(Hands& hands, const std::string& pointId) {
    const std::string name = pointId + "/Select";
    if (hands.Open(name)) return true;

    const std::vector<Ref<SceneObject>> points = FindShown(name);
    if (points.empty()) return false;
    const Vec2 middle = ScreenSize() / 2.f;
    // The drag covers half the way from the point to the middle. With the middle at x = 500 and
    // the point at 900, it runs from 500 to 300, which brings a chart that follows the finger to
    // show the point at 700.
    hands.Drag(middle, middle + (middle - RectTransform::Of(*points.front()).ScreenRect().Center()) / 2.f);
    return hands.Open(name);
}

// New ground comes first, and then the stars that captured points still lack.
int32_t Remoteness(const MapPointDef& def) {
    const MapModule& map = Look<MapModule>();
    const int32_t level = map.GetCaptureLevelPoint(def.Id);
    // INT_MAX marks a point that is not worth sailing to, locked or captured to the full.
    // SetCourse compares these values, so it stands behind all others.
    if (map.IsLockMapLevelPoint(def.Id) || level >= Look<IronwakeSettingsModule>().MaxCaptureMapPoint()) return INT_MAX;

    const int32_t waves = map.GetDistanceWaveCount(def.Id);
    // With 3 waves to go, a captured point counts as 1003 and so comes after a new one at 12; a
    // new level point at 12 counts as 10.
    if (level > 0) return waves + kCapturedPointDetour;
    return def.IsLevelPoint ? waves - kKeyPointLure : waves;
}

// Gives a pointer into the module's own list, or null when no captured point fits. Start points
// are left out.
const MapPoint* FindCaptured(auto&& isWanted) {
    const std::vector<MapPoint>& points = Look<MapModule>().GetCapturedPoints();
    const auto found = std::ranges::find_if(points, [&](const MapPoint& point) {
        return !Look<Definitions>().MapPointDefs.At(point.Id).IsStart && isWanted(point.Id);
    });
    return found == points.end() ? nullptr : &*found;
}

bool CanPay(int32_t material) {
    return Look<MoneyModule>().EnoughMoney(CurrencyType::Material, material);
}

bool Order(Hands& hands, const std::string& offer) {
    return hands.Tap("BuildPanel/" + offer + "/Build") && hands.Answer("ButtonB");
}

void BuildMain(Hands& hands, const std::string& pointId) {
    const auto price = [](BuildingType type) { return Look<MapModule>().GetMainBuildPrice(type); };
    const BuildingType cheapest = std::ranges::min(kMainBuildings, {}, price);
    // The price is checked first, so that the map isn't opened in vain.
    if (!CanPay(price(cheapest)) || !OpenMap(hands) || !Select(hands, pointId)) return;
    if (hands.Open("Main/ChangeKind") && hands.Open(EnumName(cheapest))) Order(hands, "Main");
}

void BuildDefences(Hands& hands, const std::string& pointId) {
    if (!CanPay(Look<MapModule>().GetDefencesBuildPrice())) return;
    if (OpenMap(hands) && Select(hands, pointId)) Order(hands, "Defences");
}

}  // namespace

// A new course starts its leg afresh, so none is set after the first wave of a leg.
void SetCourse(Hands& hands) {
    const MapModule& map = Look<MapModule>();
    // Past the first wave, a change of course waits until the ship has reached its point.
    if (map.GetCurrentWavesCount() > 1 && !map.IsReachedPoint()) return;

    const DefTable<MapPointDef>& points = Look<Definitions>().MapPointDefs;
    const MapPointDef& best = *std::ranges::min_element(points.Rows(), {}, Remoteness);
    // The new goal must be strictly nearer than the present one. This also ends the errand when
    // the best point is the present goal, or when both count as INT_MAX.
    if (best.Id == map.GetStartLocation() || Remoteness(best) >= Remoteness(points.At(map.GetFinalLocation()))) return;
    if (OpenMap(hands) && Select(hands, best.Id)) hands.Tap(best.Id + "/Choose");
}

void CollectResources(Hands& hands) {
    const MapModule& map = Look<MapModule>();
    if (!map.IsHasResourcesSource() || map.GetCountPeriodResUpdate(DateTime::UtcNow()) < 1) return;
    if (OpenMap(hands)) hands.Tap("Collect");
}

// Ports are passed over, as this player never teleports.
void Build(Hands& hands) {
    const MapModule& map = Look<MapModule>();
    if (!map.IsHasMaterialSource()) return;

    const auto isEmpty = [&](const std::string& id) { return map.GetMainBuildInPoint(id) == BuildingType::Empty; };
    const auto isUndefended = [&](const std::string& id) { return !map.IsHasDefencesInPoint(id); };
    // Main buildings come first: defences are considered only when no captured point has an empty
    // place for one.
    if (const MapPoint* site = FindCaptured(isEmpty)) {
        BuildMain(hands, std::string(site->Id));
    } else if (const MapPoint* point = FindCaptured(isUndefended)) {
        BuildDefences(hands, std::string(point->Id));
    }
}

}  // namespace ironwake::Autoplay
