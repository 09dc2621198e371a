#pragma once

namespace ironwake {

// The numbers are stored and sent.
enum class WeaponType { Turret, Rocket, Torpedo, Aviation, AntiAir, AntiShip, AntiRocket, Bomb, Machinegun, Laser };

}  // namespace ironwake
