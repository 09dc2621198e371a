#include "driver/autoplay/errands.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake::Autoplay {

namespace {

// The main guns count as so many times cheaper than they are.
constexpr double kGunsBargain = 3;
// The trip is made for at least so many purchases' worth of coins.
constexpr int32_t kPurchasesWorthATrip = 2;
// Ten levels are bought at once when the purse holds their price so many times.
constexpr int32_t kBulkReserve = 4;
constexpr int kMostPurchasesATrip = 40;

BigInteger Cost(const UpgradeDef& def, int32_t levels = 1) {
    return Look<CalculatorModule>().GetTemporaryUpgradeCost(def.Id, levels);
}

bool IsOnSale(const UpgradeDef& def) {
    const TemporaryUpgradesModule& upgrades = Look<TemporaryUpgradesModule>();
    if (!def.CanUpgrade || !upgrades.IsUpgradeable(def.Id) || upgrades.IsLocked(def.Id)) return false;
    if (def.Id == "WeaponAttack") return Look<CalculatorModule>().GetHandWeaponsDPS(true, true) > 0;
    if (def.Id == "AutoAttack") return Look<CalculatorModule>().GetAutoWeaponsDPS(true, true) > 0;
    return true;
}

const UpgradeDef* BestBuy() {
    const UpgradeDef* best = nullptr;
    double lowest = 0;
    for (const UpgradeDef& def : Look<Definitions>().UpgradeDefs) {
        if (!IsOnSale(def)) continue;
        const double cost = Cost(def).ToDouble() / (def.Id == "WeaponAttack" ? kGunsBargain : 1);
        if (best && cost >= lowest) continue;
        best = &def;
        lowest = cost;
    }
    return best;
}

// The open upgrades screen, and the tabs that have been chosen on it.
class UpgradesScreen {
public:
    explicit UpgradesScreen(Hands& hands) : _hands(hands) {}

    bool Buy(const UpgradeDef& def) {
        if (!Choose(_page, def.Category)) return false;
        if (_hands.Tap(def.Group + "/Offer/Unlock")) return true;

        const int32_t levels = Look<CalculatorModule>().GetUpgradesMaxCount(def.Id, UpgradesForTimeType::X10);
        const bool isBulk = Cost(def, levels) * kBulkReserve <= Look<MoneyModule>().Soft();
        return Choose(_quantity, isBulk ? "X10" : "X1") && _hands.Tap(def.Id + "/Buy");
    }

private:
    bool Choose(std::string& chosen, const std::string& tab) {
        return std::exchange(chosen, tab) == tab || _hands.Tap(tab + "Tab");
    }

    Hands& _hands;
    std::string _page;
    std::string _quantity;
};

}  // namespace

void BuyUpgrades(Hands& hands) {
    const MoneyModule& money = Look<MoneyModule>();
    const UpgradeDef* def = BestBuy();
    if (!def || Cost(*def) * kPurchasesWorthATrip > money.Soft() || !hands.Open("OpenUpgrades")) return;

    UpgradesScreen screen(hands);
    for (int count = 0; count < kMostPurchasesATrip && def && Cost(*def) <= money.Soft(); ++count) {
        if (!screen.Buy(*def)) return;
        def = BestBuy();
    }
}

}  // namespace ironwake::Autoplay
