/*
 * Buys upgrade levels through the shared logic command, then reports the purchase to challenges
 * and plays a sound. A refused command ends it early, with only the click event sent.
 */
#include "screens/upgrades/upgrade_purchase.h"

#include "presentation/audio/audio_system.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/constants.h"

namespace ironwake {

bool UpgradePurchase::Buy(const std::string& upgradeId, int32_t levels) {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent("TemporaryUpgrade-" + upgradeId);
    // Asked before the upgrade, so the challenges count the price at the level held before the
    // purchase.
    const BigInteger cost = _calculator->GetTemporaryUpgradeCost(upgradeId, levels);
    if (!SharedLogicCommand::TemporaryUpgradesModule::Upgrade(upgradeId, levels)) return false;

    using namespace Constants;
    // The same cost is reported three times: untagged, tagged Soft and tagged TemporaryUpgrade.
    _challengesController->AddProgress(cost, ChallengeTypes::SpendMoney);
    _challengesController->AddProgress(cost, ChallengeTypes::SpendMoney, ChallengeParammeteres::Soft);
    _challengesController->AddProgress(cost, ChallengeTypes::SpendMoney, ChallengeParammeteres::TemporaryUpgrade);
    _challengesController->AddProgress(levels, ChallengeTypes::TemporaryUpgrade);
    _audioSystem->PlaySound2D("Purchase");
    return true;
}

}  // namespace ironwake
