#pragma once

#include <string>

#include "foundation/core/format/big_value_helper.h"

namespace ironwake {

// How much punishment a ship, drone or torpedo can take, and how many points it mends a second.
struct ArmorInfo {
    double Health = 0;
    double Armor = 0;
    double Regen = 0;

    void Add(const ArmorInfo& info) {
        Health += info.Health;
        Armor += info.Armor;
        Regen += info.Regen;
    }

    std::string ToString() const {
        return "Health: " + BigValueHelper::Format(Health, 1) + " Armor: " + BigValueHelper::Format(Armor, 1);
    }
};

}  // namespace ironwake
