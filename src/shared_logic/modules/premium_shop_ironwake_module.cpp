/*
 * Sells offers and exchanges hard currency for map currencies, and counts the videos watched
 * within the current allowance. A sale runs in a fixed order: find the offer, take the payment if
 * it is priced in game currency, transfer the reward rows, report them, then schedule
 * OnPurchaseSuccess. The video allowance is separate state: SetAdsWatched raises the count, and
 * only UpdateRewardsByAdCooldown brings it back to 0, so that command has to run before a used-up
 * allowance opens again.
 */
#include "shared_logic/modules/premium_shop_ironwake_module.h"

#include <algorithm>
#include <utility>

#include "base/enum_names.h"
#include "base/log.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/host/currency_reports.h"
#include "shared_logic/maths/hollin_mathf.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/reward_module.h"

namespace ironwake {
namespace {

namespace Source = Constants::AnalyticsSource;

// ByAds is tested first, so an offer flagged both ByAds and ByReal is reported under Ads.
std::string_view RewardSource(const PremiumShop_IronwakeDef& offer) {
    if (offer.ByAds) return Source::Ads;
    return offer.ByReal ? Source::InAppPurchase : Source::PremiumShop;
}

}  // namespace

void PremiumShop_IronwakeModule::MakeDefaultState() {
    State = {.OwnedProducts = {}};
}

bool PremiumShop_IronwakeModule::Purchase(const std::string& id) {
    const auto isMeant = [&id](const PremiumShop_IronwakeDef& def) {
        // An offer may be named by its own Id or by its SkuId. The check for an empty id keeps it
        // from matching offers whose SkuId is blank.
        return def.Id == id || (!id.empty() && def.SkuId == id);
    };
    const PremiumShop_IronwakeDef* offer = _defs->PremiumShop_IronwakeDefs.FindIf(isMeant);
    if (!offer) {
        Log::Info("Def with id - {} is null. Aborting.", id);
        return false;
    }
    // An offer sold for currency is delivered only once the purse has paid for it.
    const bool isPaidElsewhere = offer->ByReal || offer->ByAds;
    if (!isPaidElsewhere && !PayFor(*offer)) return false;

    _rewardModule->TransferByRewardId(offer->RewardId);
    ReportRewards(*offer);
    OnPurchaseSuccess.Schedule(*offer);
    return true;
}

// A hard price wins over a soft one: with PriceHard 50 and PriceSoft 1000, 50 hard is taken and no
// soft. The spending is reported only after the purse has accepted it.
bool PremiumShop_IronwakeModule::PayFor(const PremiumShop_IronwakeDef& offer) {
    const CurrencyType currency = offer.PriceHard > 0 ? CurrencyType::Hard : CurrencyType::Soft;
    const int32_t price = offer.PriceHard > 0 ? offer.PriceHard : offer.PriceSoft;
    if (!_moneyModule->SpendCurrency(currency, price)) return false;

    Reports().CurrencySpent(EnumName(currency), offer.Id, std::to_string(price), Source::PremiumShop, "0");
    return true;
}

// The reward module's transfers report nothing themselves, so the gains are reported here. Rows of
// other types, such as Material, are still paid but leave no report.
void PremiumShop_IronwakeModule::ReportRewards(const PremiumShop_IronwakeDef& offer) const {
    const std::string_view source = RewardSource(offer);
    for (const RewardDef* row : _rewardModule->GetRewardDefs(offer.RewardId)) {
        if (row->RewardType == RewardType::Soft || row->RewardType == RewardType::Hard) {
            Reports().CurrencyGain(EnumName(row->RewardType), offer.Id, std::to_string(row->ProductCount), source);
        } else if (row->RewardType == RewardType::SoftByHard) {
            // This is the same calculation that TransferReward pays from. A row whose
            // AdditionalInfo is no number adds 0 there and is left out of the reports here.
            const std::optional<BigInteger> amount = _rewardModule->GetSoftByHardAmount(*row);
            if (amount) Reports().CurrencyGain("Soft", offer.Id, amount->ToString(), source);
        }
    }
}

bool PremiumShop_IronwakeModule::PurchaseMapMaterialsByHard(int32_t points) {
    return Exchange(CurrencyType::Material, points, _settings->HardByMapMaterial(), Source::PurchaseMapMaterialsByHard);
}

bool PremiumShop_IronwakeModule::PurchaseTechnoPointsByHard(int32_t points) {
    return Exchange(CurrencyType::Technology, points, _settings->HardByMapTechnology(),
                    Source::PurchaseTechnoPointsByHard);
}

bool PremiumShop_IronwakeModule::Exchange(CurrencyType currency, int32_t points, int32_t rate,
                                          std::string_view reason) {
    // A price past 32 bits is refused, never wrapped round to a small one.
    const int64_t price = int64_t{points} * rate;
    // With 100000 points at a rate of 50000 the price is 5000000000, above the 32-bit limit of
    // 2147483647, so nothing is spent or added. Widening points before the multiplication is what
    // keeps that product exact.
    if (!std::in_range<int32_t>(price) || !_moneyModule->SpendHard(price)) return false;

    _moneyModule->AddCurrency(currency, points);
    Reports().CurrencySpent("Hard", reason, std::to_string(price), reason, "0");
    Reports().CurrencyGain(EnumName(currency), reason, std::to_string(points), reason);
    return true;
}

bool PremiumShop_IronwakeModule::CanReceiveRewardByAds() const {
    // With an allowance of 5, counts 0 to 4 pass and 5 does not. The clock is not consulted here.
    return State.AdsWatchedCount < _settings->PremiumShopDayAds();
}

int64_t PremiumShop_IronwakeModule::AdsRewardCooldown(DateTime currentTime) const {
    return std::max<int64_t>(State.AdsNextUpdTime - currentTime.Ticks, 0);
}

void PremiumShop_IronwakeModule::SetAdsWatched() {
    HollinMathf::WrappingIncrement(State.AdsWatchedCount);
}

void PremiumShop_IronwakeModule::UpdateRewardsByAdCooldown() {
    const int64_t now = CommandTimestamp().Ticks;
    // Renewal needs a time strictly later than the stored one; at the very tick when
    // AdsRewardCooldown first reaches 0, the count still stands.
    if (now <= State.AdsNextUpdTime) return;

    State.AdsWatchedCount = 0;
    // The next window is measured from this command, not from the old deadline, so days without
    // play do not pile up allowances.
    State.AdsNextUpdTime = now + TicksOnDay;
}

std::vector<std::string_view> PremiumShop_IronwakeModule::QueryNames() const {
    return {"CanReceiveRewardByAds", "AdsRewardCooldown"};
}

}  // namespace ironwake
