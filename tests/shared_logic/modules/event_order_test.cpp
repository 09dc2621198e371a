/*
 * Fixes the order in which different events reach their listeners when all of them are waiting at
 * once. Each event is subscribed to and given a scheduler and an expected name; the schedulers
 * then run backwards, and one delivery must still produce the names in the listed order. The order
 * of scheduling thus has no say in the result.
 */
#include <gmock/gmock.h>

#include <functional>
#include <ranges>

#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/captains_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/premium_shop_ironwake_module.h"
#include "shared_logic/modules/premium_shop_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "shared_logic/modules/tutorial_module.h"
#include "support/rules_fixture.h"

namespace ironwake {
namespace {

class EventOrder : public RulesTest {
protected:
    template <class Module, class... Args>
    void ExpectNext(ScheduledAction<Args...> Module::*member, const std::string& name) {
        ScheduledAction<Args...>& event = Get<Module>().*member;
        _subscriptions.push_back(event.Subscribe([this, name](const Args&...) { Delivered.push_back(name); }));
        // The payloads are default values, since only the arrival counts. The lambda keeps a
        // reference to the event, so the modules must not be rebuilt between here and the run.
        Schedulers.push_back([&event] { event.Schedule(Args()...); });
        Expected.push_back(name);
    }

    std::vector<std::function<void()>> Schedulers;
    std::vector<std::string> Expected;
    std::vector<std::string> Delivered;

private:
    // Kept until the test ends, so that the listeners are still subscribed at delivery.
    std::vector<Subscription> _subscriptions;
};

// The order follows from the modules' Injected fields: moving or dropping one, even one that nothing reads, can make
// a screen hear of a purchase before the purse does.
TEST_F(EventOrder, PlainEventsArriveInTheOrderInWhichTheModulesWereMade) {
    // Clears out whatever starting the modules has left waiting, before anything listens.
    DeliverEvents();
// Makes the member pointer and the printed name from the same text, so the two cannot drift apart.
#define EXPECT_NEXT(event) ExpectNext(&event, #event)
    EXPECT_NEXT(AchievementsModule::OnAchieved);
    EXPECT_NEXT(AchievementsModule::OnStateChanged);
    EXPECT_NEXT(MoneyModule::OnCurrencyChanged);
    EXPECT_NEXT(MoneyModule::OnSoftChanged);
    EXPECT_NEXT(MoneyModule::OnHardChanged);
    EXPECT_NEXT(MoneyModule::OnMaterialChanged);
    EXPECT_NEXT(MoneyModule::OnTechnologyChanged);
    EXPECT_NEXT(MoneyModule::OnNoMoney);
    EXPECT_NEXT(ShipsStoreModule::OnShipPurchased);
    EXPECT_NEXT(ShipsStoreModule::OnShipEquipped);
    EXPECT_NEXT(TemporaryUpgradesModule::OnUpgraded);
    EXPECT_NEXT(InventoryModule::OnItemPurchased);
    EXPECT_NEXT(InventoryModule::OnItemScrapped);
    EXPECT_NEXT(InventoryModule::OnItemUpgraded);
    EXPECT_NEXT(TutorialModule::OnStepFinished);
    EXPECT_NEXT(ChestsModule_Ironwake::OnChestOpen);
    EXPECT_NEXT(SkillTreeModule::OnSkillPurchased);
    EXPECT_NEXT(MapModule::OnChooseNewFinalLocation);
    EXPECT_NEXT(MapModule::OnSetStartLocation);
    EXPECT_NEXT(MapModule::OnSetNewLocation);
    EXPECT_NEXT(MapModule::OnSkipWaveDebug);
    EXPECT_NEXT(MapModule::OnTakeAllResources);
    EXPECT_NEXT(MapModule::OnBuildInPoint);
    EXPECT_NEXT(CaptainsModule::OnCaptainHired);
    EXPECT_NEXT(CaptainsModule::OnCaptainLeft);
    EXPECT_NEXT(CaptainsModule::OnCaptainBoarded);
    EXPECT_NEXT(DailyChallengeModule::OnChangeProgress);
    EXPECT_NEXT(DailyChallengeModule::OnDailyChallengeComplited);
    EXPECT_NEXT(DailyChallengeModule::OnClaimDailyChallengeReward);
    EXPECT_NEXT(DailyChallengeModule::OnDailyChallengeRefresh);
    EXPECT_NEXT(PremiumShop_IronwakeModule::OnPurchaseSuccess);
    EXPECT_NEXT(PremiumShopModule::onPurchasesCountChanged);
#undef EXPECT_NEXT

    // Scheduling in the listed order would pass even if delivery simply followed the order of
    // scheduling.
    for (const auto& schedule : Schedulers | std::views::reverse) schedule();
    DeliverEvents();
    EXPECT_THAT(Delivered, testing::ElementsAreArray(Expected));
}

}  // namespace
}  // namespace ironwake
