#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/di/injected.h"

namespace ironwake {

class AudioSystem;
class CalculatorModule;
class ChallengesController;

// Buys levels of a temporary upgrade, and tells analytics and the player's challenges of it.
class UpgradePurchase {
public:
    // False when the rules refuse.
    bool Buy(const std::string& upgradeId, int32_t levels);

private:
    Injected<CalculatorModule> _calculator;
    Injected<ChallengesController> _challengesController;
    Injected<AudioSystem> _audioSystem;
};

}  // namespace ironwake
