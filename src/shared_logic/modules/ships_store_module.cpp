/*
 * Keeps the list of owned ships and the one in use, and handles buying and switching. Buying does
 * not put a ship to use; Equip does that, for owned ships only, and then has the ship module lock
 * its slots to match.
 */
#include "shared_logic/modules/ships_store_module.h"

#include <algorithm>

#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/ship_module.h"

namespace ironwake {

void ShipsStoreModule::MakeDefaultState() {
    State = {.EquippedShip = kStartingShip};
    State.PurchasedShips.push_back(kStartingShip);
    // Comes after EquippedShip is set, because the ship module reads it back through GetEquipped.
    _shipModule->UpdateSlotsConfiguration();
}

bool ShipsStoreModule::IsPurchased(std::string_view shipId) const {
    return std::ranges::count(State.PurchasedShips, shipId) > 0;
}

int32_t ShipsStoreModule::GetCost(std::string_view shipId) const {
    const ShipsStoreDef* def = _defs->ShipsStoreDefs.Find(shipId);
    return def ? def->Cost : -1;
}

bool ShipsStoreModule::HaveEnoughMoney(std::string_view shipId) const {
    const int32_t cost = GetCost(shipId);
    // The test for a positive cost turns away unknown ships (-1) and those not for sale (0) before
    // the balance is asked.
    return cost > 0 && _moneyModule->EnoughMoney(CurrencyType::Hard, cost);
}

bool ShipsStoreModule::Purchase(const std::string& shipId) {
    if (IsPurchased(shipId) || !HaveEnoughMoney(shipId)) return false;
    const int32_t cost = GetCost(shipId);
    // The ship joins the list only once the money is spent, so a failed payment changes nothing
    // here.
    if (!_moneyModule->SpendHard(cost)) return false;

    Reports().CurrencySpent("Hard", shipId, std::to_string(cost), Constants::AnalyticsSource::PurchaseShip, "0");
    State.PurchasedShips.push_back(shipId);
    OnShipPurchased.Schedule(shipId);
    return true;
}

bool ShipsStoreModule::Equip(const std::string& shipId) {
    if (!IsPurchased(shipId)) return false;

    State.EquippedShip = shipId;
    _shipModule->UpdateSlotsConfiguration();
    OnShipEquipped.Schedule(shipId);
    return true;
}

std::vector<std::string_view> ShipsStoreModule::QueryNames() const {
    return {"GetPurchasedShips", "IsPurchased", "GetEquipped", "IsEquipped", "GetCost", "HaveEnoughMoney"};
}

}  // namespace ironwake
