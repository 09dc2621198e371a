/*
 * Sends a long random mix of commands to the player's core and repeats each one on a second core,
 * the server. Play draws weighted moves; a move sends its commands through Send when they should
 * cost nothing and through Buy when they have a price. Both run the command, let CheckLastCommand
 * replay it on the server and compare state hashes, and then look at what was spent. The server is
 * sometimes rebuilt from its own serialized state, so whatever the rules need must survive a save.
 * Outcomes gathers the answers to purchases, and the test uses it to see that each kind was both
 * accepted and refused.
 */
#include <functional>
#include <random>
#include <set>

#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/captains_module.h"
#include "shared_logic/modules/chests_module_ironwake.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/enemy_waves_module.h"
#include "shared_logic/modules/inventory_module.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/ships_store_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"
#include "support/rules_fixture.h"

namespace ironwake {
namespace {

using enum CurrencyType;

// The order fixes the layout of a purse, so that two purses can be compared element by element. A
// currency missing here would escape the comparison of purses and the check for negative amounts.
constexpr CurrencyType kCurrencies[] = {Soft, Hard, Material, Technology};

// A player who presses anything in any order, and a server that follows on a core of its own.
class CommandStream : public RulesTest {
protected:
    CommandStream() {
        Defs = Definitions::LoadBuiltIn();
        // The server starts from the serialized state of the player, so both cores agree before
        // the first command.
        LoadServer(Core().SerializedState());
        _spending =
            Get<MoneyModule>().OnCurrencyChanged.Subscribe([this](CurrencyType currency, const BigInteger& change) {
                // Only losses are added up, with the sign turned: a change of -30 adds 30. Income
                // that arrives during the same command does not hide a charge.
                if (change < 0) _spent[currency] -= change;
            });
    }

    void Play(size_t commands) {
        // The weights add up to 100, so each reads as a percentage: about 30 moves in 100 are
        // fights. A new move shifts the share of all the others.
        const std::pair<int, void (CommandStream::*)()> moves[] = {
            {30, &CommandStream::Fight},         {8, &CommandStream::Voyage},      {6, &CommandStream::Build},
            {8, &CommandStream::Upgrade},        {10, &CommandStream::Refit},      {8, &CommandStream::Shop},
            {6, &CommandStream::Learn},          {8, &CommandStream::PursueGoals}, {4, &CommandStream::ComeBack},
            {3, &CommandStream::FollowTutorial}, {6, &CommandStream::GetLucky},    {3, &CommandStream::LookAround}};
        std::vector<void (CommandStream::*)()> deck;
        for (const auto& [weight, move] : moves) deck.insert(deck.end(), weight, move);

        // The limit counts commands and not moves. A move may send several commands or none, so
        // the total can end a little above the limit.
        while (Commands.size() < commands && !HasFailure()) {
            Now += TimeSpan::FromSeconds(Below(60));
            std::invoke(Any(deck), this);
        }
    }

    // For each kind of purchase, which answers it has had.
    std::map<std::string, std::set<bool>> Outcomes;

private:
    // Not a standard distribution, whose draws differ between libraries.
    int32_t Below(size_t limit) { return static_cast<int32_t>(_random() % limit); }
    // The rows must not be empty, because Below takes a remainder by their number. The result
    // refers into the rows, so callers copy what they need if a command may change the list.
    template <class Rows>
    const typename Rows::value_type& Any(const Rows& rows) {
        return rows[Below(rows.size())];
    }
    // Only the chosen move is called, so random draws written inside the other lambdas are not
    // made. Draws made before the call happen whichever move is chosen.
    void AnyOf(std::initializer_list<std::function<void()>> moves) { moves.begin()[Below(moves.size())](); }

    void LoadServer(const Bytes& state) {
        _server = std::make_unique<SharedLogicCore>(Serializer::Deserialize<UserProfile>(state), Defs);
    }

    void CheckLastCommand(std::string_view name) {
        // About one command in 25 finds a freshly loaded server. The reload comes before the
        // command is repeated, so anything the core held only in memory is gone when the command
        // needs it, and the hashes part.
        if (Below(25) == 0) LoadServer(_server->SerializedState());
        _server->Execute(Commands.back());
        EXPECT_EQ(_server->GetStateControlHash(), Core().GetStateControlHash()) << name << " " << Commands.size();
        for (CurrencyType currency : kCurrencies) EXPECT_GE(Get<MoneyModule>().GetAmount(currency), 0) << name;
    }

    // Sends a command that should charge nothing.
    template <class Record>
    void Send(const Record& command) {
        // The record is cleared before the command runs, so what it holds afterwards belongs to
        // this command alone. A refusal is fine here, as long as nothing was charged.
        _spent.clear();
        Run(command);
        CheckLastCommand(TypeName<Record>());
        EXPECT_TRUE(_spent.empty()) << TypeName<Record>();
    }

    // Sends a command that should charge this price, or refuse and leave the purse alone.
    template <class Record>
    bool Buy(const Record& command, CurrencyType currency, const BigInteger& price) {
        const std::string name(TypeName<Record>());
        // The purse is read before the command. The price was also worked out before it, as an
        // argument of the caller, so a purchase that raises the next price is still held to the
        // old one.
        const std::vector<BigInteger> before = Purse();
        _spent.clear();
        const bool isBought = Run(command);
        CheckLastCommand(name);
        Outcomes[name].insert(isBought);

        // Indexing creates an entry of 0 if nothing was spent, and the size check below relies on
        // it. A purchase for 40 leaves one entry of 40, a refusal leaves one entry of 0, and a
        // charge in another currency makes two entries.
        EXPECT_EQ(_spent[currency], isBought ? price : 0) << name;
        EXPECT_EQ(_spent.size(), 1u) << name;
        // The purses are compared only after a refusal, because an accepted purchase may change
        // them.
        EXPECT_TRUE(isBought || Purse() == before) << name;
        return isBought;
    }

    template <class Record>
    void ExpectNoSecondPayment(const Record& command) {
        // The first command may pay or be refused. The second is identical and the clock has not
        // moved, so it must leave the purse as it is.
        Send(command);
        const std::vector<BigInteger> paid = Purse();
        Send(command);
        EXPECT_EQ(Purse(), paid) << TypeName<Record>();
    }

    std::vector<BigInteger> Purse() {
        std::vector<BigInteger> amounts;
        for (CurrencyType currency : kCurrencies) amounts.push_back(Get<MoneyModule>().GetAmount(currency));
        return amounts;
    }

    void Fight() {
        if (Below(60) == 0) return Sink();
        AnyOf({[&] { Send(EnemyWavesModule_CompleteSubWave{}); },
               [&] { Send(EnemyWavesModule_GiveRewardShipKill{static_cast<float>(Below(400)) / 8}); },
               [&] { Send(RewardModule_AddMiningReward{UnitState{.Entity = "MiningDrone"}}); },
               [&] { Send(ChestsModule_Ironwake_GiveRewardFromChest{Any(Defs.ChestsIronwakeDefs).Id}); }});
    }

    void Sink() {
        Send(GenerationModule_EndGeneration{});
        Send(MutationsModule_AddMutation{Any(Defs.MutationDefs).Id});
        Send(GenerationModule_StartGeneration{});
    }

    void Voyage() {
        const std::string& point = Any(Defs.MapPointDefs).Id;
        const int32_t fare = Get<IronwakeSettingsModule>().PriceMapTeleportHard();
        AnyOf({[&] { Send(MapModule_ChooseNewLocation{point}); }, [&] { Send(MapModule_StartWave{}); },
               [&] { Send(MapModule_CompleteWave{}); }, [&] { Send(MapModule_UpdateMapStateForBuilding{}); },
               [&] { Buy(MapModule_TeleportInPoint{point}, Hard, fare); },
               [&] { Buy(MapModule_TeleportInPointWithPort{Any(Get<MapModule>().GetCapturedPoints()).Id}, Hard, 0); }});
    }

    void Build() {
        const MapModule& map = Get<MapModule>();
        // The point may already be built on and the money may be short. Nothing is checked first,
        // so that refusals come up as well as purchases.
        const std::string point = Any(map.GetCapturedPoints()).Id;
        const std::vector kinds{BuildingType::Mine, BuildingType::Laboratory, BuildingType::TradePost};
        const BuildingType kind = Any(kinds);
        AnyOf({[&] {
                   Buy(MapModule_BuildMain{point, kind}, Material, map.GetMainBuildPrice(kind));
               },
               [&] { Buy(MapModule_BuildPortInPoint{point}, Material, map.GetPortBuildPrice(point)); },
               [&] { Buy(MapModule_BuildDefencesInPoint{point}, Material, map.GetDefencesBuildPrice()); }});
    }

    void Upgrade() {
        const std::string& id = Any(Defs.UpgradeDefs).Id;
        const CalculatorModule& calculator = Get<CalculatorModule>();
        const auto batch = static_cast<UpgradesForTimeType>(Below(3));
        // The command carries a number of levels, while the price is asked for by batch. Both come
        // from the same batch, so the charge must match that number of levels.
        const int32_t levels = calculator.GetUpgradesMaxCount(id, batch);
        Buy(TemporaryUpgradesModule_Upgrade{id, levels}, Soft, calculator.GetTemporaryUpgradeCost(id, batch));
    }

    void Refit() {
        const InventoryModule& inventory = Get<InventoryModule>();
        // An empty inventory leads straight to a purchase, which also keeps the draw of an item
        // further down from an empty list.
        if (inventory.GetOwnedItems().empty() || Below(3) == 0) {
            Buy(InventoryModule_BuyRandomItem{}, Hard, inventory.GetPurchaseCost());
            return;
        }
        if (Below(40) == 0) return UpgradeUntilRefused(Below(inventory.GetOwnedItems().size()));

        // The item is a copy, because it has to be named again after scrapping has removed it from
        // the list.
        const InventoryItem item = Any(inventory.GetOwnedItems());
        AnyOf({[&] { Buy(InventoryModule_UpgradeItem{item}, Hard, inventory.GetUpgradeCost(&item)); },
               [&] {
                   Send(InventoryModule_EquipItem{item, Below(3)});
               },
               [&] { ExpectNoSecondPayment(InventoryModule_ScrapItem{item}); }});
    }

    void UpgradeUntilRefused(int32_t index) {
        const InventoryModule& inventory = Get<InventoryModule>();
        while (!HasFailure()) {
            // The item is read again in every round, because the upgrade changes the owned one,
            // and both the command and the price have to describe its present state.
            const InventoryItem item = inventory.GetOwnedItems()[index];
            // The first refusal ends the loop, whatever its reason. This drives one item further
            // than single random upgrades would.
            if (!Buy(InventoryModule_UpgradeItem{item}, Hard, inventory.GetUpgradeCost(&item))) return;
        }
    }

    void Shop() {
        const IronwakeSettingsModule& settings = Get<IronwakeSettingsModule>();
        const PremiumShop_IronwakeDef& offer = Any(Defs.PremiumShop_IronwakeDefs);
        const ShipsStoreDef& ship = Any(Defs.ShipsStoreDefs);
        const CaptainsDef& captain = Any(Defs.CaptainsDefs);
        // The draw gives 0 to 7, so buying no points at all is tried too.
        const int32_t points = Below(8);
        // An offer without a hard price passes 0, and then neither an acceptance nor a refusal may
        // charge anything. Ships and captains are equipped and boarded whether or not they are
        // owned.
        AnyOf({[&] { Buy(PremiumShop_IronwakeModule_Purchase{offer.Id}, Hard, offer.PriceHard); },
               [&] {
                   Buy(PremiumShop_IronwakeModule_PurchaseMapMaterialsByHard{points}, Hard,
                       points * settings.HardByMapMaterial());
               },
               [&] {
                   Buy(PremiumShop_IronwakeModule_PurchaseTechnoPointsByHard{points}, Hard,
                       points * settings.HardByMapTechnology());
               },
               [&] { Buy(ShipsStoreModule_Purchase{ship.Id}, Hard, ship.Cost); },
               [&] { Buy(CaptainsModule_Hire{captain.Id}, Hard, captain.Cost); },
               [&] { Send(ShipsStoreModule_Equip{ship.Id}); }, [&] { Send(CaptainsModule_Board{captain.Id}); }});
    }

    void Learn() {
        const std::string& skill = Any(Defs.SkillTreeDefs).Id;
        // The price is kept by value before either kind of mutation is bought, and both kinds are
        // held to it.
        const BigInteger price = Get<MutationsModule>().GetRandomMutationCost();
        AnyOf(
            {[&] { Buy(SkillTreeModule_PurchaseSkill{skill}, Technology, Get<SkillTreeModule>().GetSkillCost(skill)); },
             [&] { Buy(MutationsModule_BuyMutation{Any(Defs.MutationDefs).Id}, Hard, price); },
             [&] { Buy(MutationsModule_BuyRandomMutation{}, Hard, price); }});
    }

    void PursueGoals() {
        const AchievementDef& goal = Any(Defs.AchievementDefs);
        // The progress uses the type and parameter of a real achievement, so it can move a goal
        // that exists. The amount is 0 to 99.
        const std::vector<ChallengeData> pack{{goal.ChallengeType, goal.ChallengeParammeter, Below(100)}};
        AnyOf({[&] { Send(AchievementsModule_UpdateAchievements{}); },
               [&] { Send(AchievementsModule_AddProgressPack{pack}); },
               [&] { Send(DailyChallengeModule_AddProgressPack{pack}); }, [&] { ClaimAchievement(goal); },
               [&] {
                   ExpectNoSecondPayment(
                       DailyChallengeModule_ClaimDailyChallengeReward{Any(Defs.DailyChallengeDefs).Id});
               }});
    }

    // Claims one more time than there are goals left to pay.
    void ClaimAchievement(const AchievementDef& goal) {
        const AchievementsModule& achievements = Get<AchievementsModule>();
        BigInteger expected = Get<MoneyModule>().Hard();
        // With 1 goal received and 3 achieved, the loop claims the rewards at index 1 and 2. The
        // claim after the loop has nothing left to pay, so the total must stay at the expected
        // sum.
        for (int32_t rung = achievements.ReceivedGoals(goal.Id); rung < achievements.AchievedGoals(goal.Id); ++rung) {
            expected += goal.Rewards.at(rung);
            Send(AchievementsModule_ClaimReward{goal.Id});
        }
        Send(AchievementsModule_ClaimReward{goal.Id});
        EXPECT_EQ(Get<MoneyModule>().Hard(), expected) << goal.Id;
    }

    void ComeBack() {
        Send(PlayerModule_SetExitTime{});
        // The exit time is set before the clock moves, so the player has been away for 0 to 599
        // minutes when the rewards are asked for.
        Now += TimeSpan::FromMinutes(Below(600));
        AnyOf({[&] { ExpectNoSecondPayment(RewardModule_GiveWelcomeBackRewards{}); },
               [&] { ExpectNoSecondPayment(RewardModule_GiveWelcomeBackByAdsRewards{}); },
               [&] { ExpectNoSecondPayment(MapModule_TakeAllResources{Now}); },
               [&] { Send(DailyChallengeModule_UpdateDailyChallenges{}); },
               [&] { Send(PremiumShop_IronwakeModule_UpdateRewardsByAdCooldown{}); },
               [&] { Send(PlayerModule_SetGameEnterTime{}); }});
    }

    void FollowTutorial() {
        const FeatureLockDef& step = Any(Defs.FeatureLockDefs);
        // The step is drawn without regard to the progress made, so steps are also finished out of
        // order and after a skip.
        AnyOf({[&] {
                   Send(TutorialModule_FinishStep{step.Feature, step.Step});
               },
               [&] { Send(TutorialModule_SkipTutorial{step.Feature}); },
               [&] { Send(TutorialModule_CheckTutorialProress{}); }});
    }

    void GetLucky() {
        Send(RewardModule_GiveRewardToPlayer{Any(Defs.RewardDefs).Id});
        AnyOf({[&] { Send(AdvertisingModule_ShowAdChest{}); }, [&] { Send(AdvertisingModule_ShowAdGold{}); },
               [&] { Send(PremiumShop_IronwakeModule_SetAdsWatched{}); },
               [&] { Send(RewardModule_GiveRewardToPlayer{"treasure_5"}); }});
    }

    // What the battle and the screens ask between commands. The server is asked none of it.
    void LookAround() {
        // The hash is taken before and after the questions. One that changed the hashed state
        // would put the player ahead of the server, and is caught here instead of at the next
        // command.
        const int32_t hash = Core().GetStateControlHash();
        const CalculatorModule& calculator = Get<CalculatorModule>();
        // The draw gives 0 to 11 while the enemy table numbers its sub-waves 1 to 10, so numbers
        // just outside that range are asked for too.
        for (const std::string& enemy : Get<EnemyWavesModule>().CreateEnemyInSubWave(Below(12))) {
            calculator.GetAIArmorInfo(enemy, Get<EnemyWavesModule>().GetRank(enemy),
                                      Get<MapModule>().GetSpecialBossId());
        }
        Get<ChestsModule_Ironwake>().GetRandChestDefWithWeight(Below(2) == 0);
        Get<TemporaryUpgradesModule>().CanBeUpgradedAny();
        Get<DailyChallengeModule>().CanClaimCount();
        Get<MapModule>().MaterialCount(Now);
        Get<MapModule>().GetResName(Any(Defs.MapPointDefs).Id, Below(2) == 0);
        calculator.GetWelcomeBackBonus(Now);
        calculator.GetArmorInfo(true);
        calculator.GetHandWeaponsDPS(true, true);
        calculator.GetAutoWeaponsDPS(true, true);
        calculator.GetDronePower({}, Any(Defs.UnitsDefs).Entity, true, true);
        EXPECT_EQ(Core().GetStateControlHash(), hash);
    }

    // The seed is fixed, so a failing run can be repeated with the same sequence of draws.
    std::mt19937 _random{2024};
    std::unique_ptr<SharedLogicCore> _server;
    std::map<CurrencyType, BigInteger> _spent;
    // Declared after _spent and so destroyed before it, because the handler writes to that map.
    Subscription _spending;
};

TEST_F(CommandStream, AServerThatReloadsAtRandomKeepsTheSameHashAndEveryPriceHolds) {
    Play(4000);

    // This is the number of command types that pass through Buy. A command sent from two places
    // counts once, as item upgrades do, and so do the three kinds of main building. A new kind of
    // purchase has to raise it.
    EXPECT_EQ(Outcomes.size(), 16u);
    for (const auto& [purchase, answers] : Outcomes)
        EXPECT_EQ(answers.size(), 2u) << purchase << " always went one way";
}

}  // namespace
}  // namespace ironwake
