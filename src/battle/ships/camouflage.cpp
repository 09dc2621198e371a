/*
 * Finds the paint for a ship by id, from the per-ship list or from two folders of camouflage
 * configs, with a common default where nothing matches.
 */
#include "battle/ships/camouflage.h"

#include <algorithm>

namespace ironwake {

// The first matching row wins. An empty id gets the default even if some row's ShipId is empty.
// The reference points into this object's own strings.
const std::string& CamouflageByShip::GetCamoId(std::string_view shipId) const {
    const auto row = std::ranges::find(_camouflages, shipId, &ShipCamouflage::ShipId);
    return shipId.empty() || row == _camouflages.end() ? _defalutCamo : row->CamoId;
}

NameCache<CamouflageConfig>& Caches::CustomCamouflages() {
    return NameCache<CamouflageConfig>::Of("Prefabs/Camouflage/Custom");
}

NameCache<CamouflageConfig>& Caches::DefaultCamouflages() {
    return NameCache<CamouflageConfig>::Of("Prefabs/Camouflage/Default");
}

std::shared_ptr<CamouflageConfig> CamouflageUtility::GetDefaultShipCamouflage(const std::string& shipId) {
    NameCache<CamouflageConfig>& defaults = Caches::DefaultCamouflages();
    defaults.Load();
    const std::string key = "camo_" + shipId;
    return defaults.Get(defaults.ContainsKey(key) ? key : DefaultCamo);
}

}  // namespace ironwake
