/*
 * The ship kinds that status records carry, with Destroyer as their default.
 */
#pragma once

namespace ironwake {

enum class ShipType { Destroyer, Cruiser, Battleship, Carrier };

}  // namespace ironwake
