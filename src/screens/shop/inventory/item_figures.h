#pragma once

#include <string>
#include <string_view>

#include "base/big_integer.h"

// What the inventory's widgets all work out in the same way.
namespace ironwake {

class CalculatorModule;
class ChallengesController;
struct InventoryItem;

// The one figure by which items compare: armour power, or damage a second, with all that raises it.
std::string FormatItemPower(const CalculatorModule& calculator, const InventoryItem& item);

// Counts one purchase or upgrade of an item, and the hard currency spent on it, towards the player's goals.
void ReportItemSpending(ChallengesController& challenges, const BigInteger& cost, std::string_view challengeType);

}  // namespace ironwake
