#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gpu/texture.h"
#include "foundation/resources/resource_cache.h"

namespace ironwake {

// A paint scheme for ships. Its id is the name of its file.
struct CamouflageConfig {
    std::string Name;
    Color EmissionColor;
    Color ShieldColor;
    std::shared_ptr<Texture> CamoTexture;
    float CamoScale = 0.25f;

    static void Fields(auto& self, auto&& field) {
        field("name", self.Name);
        field("emissionColor", self.EmissionColor);
        field("shieldColor", self.ShieldColor);
        field("camoTexture", self.CamoTexture);
        field("camoScale", self.CamoScale);
    }
};

struct ShipCamouflage {
    std::string ShipId;
    std::string CamoId;

    static void Fields(auto& self, auto&& field) {
        field("shipId", self.ShipId);
        field("camoId", self.CamoId);
    }
};

// Which paint each of the player's ships wears.
class CamouflageByShip {
public:
    static void Fields(auto& self, auto&& field) {
        field("camouflages", self._camouflages);
        field("defaultCamo", self._defalutCamo);
    }

    const std::string& GetCamoId(std::string_view shipId) const;

private:
    std::vector<ShipCamouflage> _camouflages;
    std::string _defalutCamo;
};

namespace Caches {

// What a ship can be given by id, and what it wears otherwise.
NameCache<CamouflageConfig>& CustomCamouflages();
NameCache<CamouflageConfig>& DefaultCamouflages();

}  // namespace Caches

namespace CamouflageUtility {

inline constexpr char DefaultCamo[] = "camo_default";

// "camo_" and the model's id if there is such a default camouflage, else the common one.
std::shared_ptr<CamouflageConfig> GetDefaultShipCamouflage(const std::string& shipId);

}  // namespace CamouflageUtility

}  // namespace ironwake
