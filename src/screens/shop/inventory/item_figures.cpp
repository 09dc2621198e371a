/*
 * Picks the power calculation that suits an item's category, and spreads one spending over several
 * challenge counters.
 */
#include "screens/shop/inventory/item_figures.h"

#include "foundation/core/format/big_value_helper.h"
#include "serialization/layouts/ship_states.h"
#include "services/challenges_controller.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {

std::string FormatItemPower(const CalculatorModule& calculator, const InventoryItem& item) {
    // Whatever is not armour is measured as a weapon, so a new category would need its own branch.
    const double power = item.ItemCategory == ItemCategory::armor ? calculator.GetArmorPower(item, true)
                                                                  : calculator.GetWeaponDPS(&item, true, true);
    return BigValueHelper::Format(power, 1);
}

void ReportItemSpending(ChallengesController& challenges, const BigInteger& cost, std::string_view challengeType) {
    using Constants::ChallengeTypes::SpendMoney;
    // A cost of 50 adds 50 to each of three SpendMoney counters, then 1 to the counter of
    // challengeType itself.
    challenges.AddProgress(cost, SpendMoney);
    challenges.AddProgress(cost, SpendMoney, Constants::ChallengeParammeteres::Hard);
    challenges.AddProgress(cost, SpendMoney, challengeType);
    challenges.AddProgress(1, challengeType);
}

}  // namespace ironwake
