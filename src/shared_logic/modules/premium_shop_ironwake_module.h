#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/layouts/economy_states.h"
#include "shared_logic/core/shared_logic_module.h"
#include "shared_logic/definitions/economy_defs.h"

namespace ironwake {

class IronwakeSettingsModule;
class MoneyModule;
class RewardModule;

// The shop: offers for currency, for a video or for real money, the map currencies for hard currency, and the day's
// allowance of videos.
class PremiumShop_IronwakeModule final : public SharedLogicModule<PremiumShop_IronwakeState> {
public:
    // The allowance's day counts from the command that opens it.
    static constexpr int64_t TicksOnDay = kTicksPerDay - kTicksPerMinute;

    ScheduledAction<PremiumShop_IronwakeDef> OnPurchaseSuccess{ScheduledActionCaller()};

    bool CanReceiveRewardByAds() const;
    // The ticks until the allowance can be renewed.
    int64_t AdsRewardCooldown(DateTime currentTime) const;

    void MakeDefaultState() override;
    std::vector<std::string_view> QueryNames() const override;

private:
    friend CommandDispatcher;
    bool Purchase(const std::string& id);
    bool PurchaseMapMaterialsByHard(int32_t points);
    bool PurchaseTechnoPointsByHard(int32_t points);
    void SetAdsWatched();
    void UpdateRewardsByAdCooldown();

    bool PayFor(const PremiumShop_IronwakeDef& offer);
    void ReportRewards(const PremiumShop_IronwakeDef& offer) const;
    bool Exchange(CurrencyType currency, int32_t points, int32_t rate, std::string_view reason);

    Injected<MoneyModule> _moneyModule;
    Injected<RewardModule> _rewardModule;
    Injected<IronwakeSettingsModule> _settings;
};

}  // namespace ironwake
