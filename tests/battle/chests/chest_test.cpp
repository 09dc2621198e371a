/*
 * Follows reward chests from their appearance to a payment or a loss. Chests either come from the
 * spawn system as time and sub waves pass, or are put out by Spawn and clicked. The ad offer and
 * the video service are fakes held by the fixture, so the test decides when the player accepts and
 * when a video ends. Payments, the count of reward commands sent, is the measure of the outcome.
 */
#include "battle/chests/chest.h"

#include "battle/chests/chest_spawn_system.h"
#include "engine/scene/scenes.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/money_module.h"
#include "support/battle_test.h"
#include "support/fake_platform.h"

namespace ironwake {
namespace {

// Shows nothing and answers nothing: it keeps both callbacks, so that a test can call one of them
// later, as the player would.
struct FakeChestOffer final : IChestAdOffer {
    void Show(const ChestsIronwakeDef&, std::function<void()> onShow, std::function<void()> onDecline) override {
        ++Offers;
        Accept = std::move(onShow);
        Decline = std::move(onDecline);
    }

    int Offers = 0;
    std::function<void()> Accept;
    std::function<void()> Decline;
};

class ChestTest : public BattleTest {
protected:
    void Prepare(Container& container) override { container.RegisterInstance<IRewardedVideoService>(Video); }

    void SetUp() override {
        BattleTest::SetUp();
        ContainerHolder::Container().RegisterInstance<IChestAdOffer>(Offer);
        HoldWaves();
    }

    static Ref<Chest> Spawn(std::string_view id) {
        return ChestSpawnSystem::Instance()->SpawnChest(Get<Definitions>().ChestsIronwakeDefs.At(id), Vec3(0));
    }

    static double Period() { return Get<IronwakeSettingsModule>().ChestSpawnPeriod(); }
    static double Lifetime() { return Get<IronwakeSettingsModule>().ChestLifetimeTime(); }
    int Payments() { return Sent<ChestsModule_Ironwake_GiveRewardFromChest>(); }

    FakeRewardedVideo Video;
    FakeChestOffer Offer;
};

TEST_F(ChestTest, ChestsComeToPortAfterTheFirstFightsAndExpire) {
    // A whole spawn period passes without a chest, because the two sub waves completed below are
    // still outstanding.
    RunFor(Period() + 1);
    EXPECT_FALSE(Scenes::FindFirst<Chest>());

    for (int i = 0; i < 2; ++i) SharedLogicCommand::EnemyWavesModule::CompleteSubWave();
    RunFrames(1);
    const Ref<Chest> chest = Scenes::FindFirst<Chest>();
    ASSERT_TRUE(chest);
    // In the player's frame this allows x from -14.1 to -4.9, which is to port.
    EXPECT_NEAR(Player().Object().InverseTransformPoint(chest->Object().Position()).x, -9.5, 4.6);
    EXPECT_FALSE(Get<Definitions>().ChestsIronwakeDefs.At(chest->ChestId).RequiredAds);

    // The two waits end one second before and one second after the chest's time runs out.
    RunFor(Lifetime() - 1);
    EXPECT_TRUE(chest);
    RunFor(2);
    EXPECT_FALSE(chest);
    EXPECT_EQ(Payments(), 0);
}

TEST_F(ChestTest, AChestPaysOnce) {
    const BigInteger gems = Get<MoneyModule>().Hard();
    const Ref<Chest> chest = Spawn("chest_gems");
    chest->SafeRaycastClick();
    // The second click falls in the same frame, while the chest still exists.
    chest->SafeRaycastClick();
    RunFrames(1);
    EXPECT_FALSE(chest);
    EXPECT_EQ(Payments(), 1);
    EXPECT_GT(Get<MoneyModule>().Hard(), gems);
}

TEST_F(ChestTest, ARichChestIsLostUnlessItsVideoIsWatchedHoweverLongThatTakes) {
    const Ref<Chest> declined = Spawn("chest_gems_large");
    declined->SafeRaycastClick();
    declined->SafeRaycastClick();
    EXPECT_EQ(Offer.Offers, 1);
    Offer.Decline();
    RunFrames(2);
    EXPECT_FALSE(declined);
    EXPECT_EQ(Payments(), 0);

    ASSERT_TRUE(RunUntil([&] { return Video.Listener != nullptr; }, 10));
    // The video has to be initialised and loaded, in that order, before the offer is accepted.
    Video.CompleteInitialization();
    RunFor(1);
    Video.CompleteLoad();
    Spawn("chest_gems_large")->SafeRaycastClick();
    Offer.Accept();
    // The chest's lifetime runs out while the video is still playing, and the reward must come all
    // the same.
    RunFor(Lifetime() + 1);
    Video.CompleteShow(AdCompletionState::Completed);
    RunFrames(2);
    EXPECT_EQ(Payments(), 1);
}

}  // namespace
}  // namespace ironwake
