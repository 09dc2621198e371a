/*
 * Tests two reward dialogs: the bonus for returning after an absence, and the chest offered for
 * watching a video. The first is driven by "away" with seconds and judged by the coin balance. The
 * second reports through three callbacks, whose order is gathered in Outcomes.
 */
#include "serialization/layouts/economy_states.h"
#include "services/ads/ads_manager.h"
#include "shared_logic/modules/calculator_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/player_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class WelcomeBack : public GameTest {
protected:
    static void FinishWaves(int32_t best) { Get<PlayerModule>().State.MaxFinishedWave = best; }
    static BigInteger Coins() { return Get<MoneyModule>().Soft(); }
    // Depends on the current time, so the tests read it while the dialog is open and before the
    // reward is taken.
    static BigInteger Bonus() { return Get<CalculatorModule>().GetWelcomeBackBonus(DateTime::UtcNow()); }
};

TEST_F(WelcomeBack, TakesTwentyFiveWavesAndHalfAnHour) {
    FinishWaves(24);
    // Three hours would be long enough, but 24 waves are one too few.
    Play("away 10800\n expect-no WelcomeBackDialog");
    FinishWaves(25);
    // Both sides of the half hour: 1799 seconds bring nothing, 1800 open the dialog.
    Play("away 1799\n expect-no WelcomeBackDialog\n away 1800\n expect WelcomeBackDialog");
}

TEST_F(WelcomeBack, PaysOnceHoweverOftenTheGameResumes) {
    FinishWaves(25);
    // 11100 seconds are 3 h 5 min. Neither back nor a second absence of one second may replace the
    // dialog, restart its time or stack another.
    Play("away 11100\n back\n away 1\n expect AwayFor \"3 h 5 min\"\n expect-no WelcomeBackDialog#2");
    Play("wait 0.5\n check-texts WelcomeBackDialog");
    const BigInteger expected = Coins() + Bonus();
    ASSERT_GT(Bonus(), 0);
    Play("tap Later\n away 1\n expect-no WelcomeBackDialog");
    EXPECT_EQ(Coins(), expected);
}

TEST_F(WelcomeBack, AVideoDoublesTheRewardAndSkippingForfeitsIt) {
    HoldWaves();
    FinishWaves(25);
    Play("away 3600");
    const BigInteger expected = Coins() + Bonus() * 2;
    Play("tap Watch\n wait 4\n tap Finish\n wait 0.1");
    EXPECT_EQ(Coins(), expected);

    // Skipping the video gives up the single reward too, so the balance stays where the doubled
    // one left it.
    Play("away 3600\n tap Watch\n tap Skip\n wait 0.1\n away 1\n expect-no WelcomeBackDialog");
    EXPECT_EQ(Coins(), expected);
}

TEST_F(WelcomeBack, GreetsAtStartUpToo) {
    FinishWaves(25);
    Play("away 1\n wait 0.1");
    // Time passes before the launch, so the greeting comes from starting the game and not from
    // resuming it.
    App().LetTimePass(7200);
    Launch();
    // Five seconds in, the loading screen is still up behind the greeting. It goes away after
    // Later.
    Play("wait 5\n expect LoadingScreen\n tap Later\n wait 3\n expect-no LoadingScreen");
}

class ChestOffer : public GameTest {
protected:
    void Offer(const std::string& type) {
        // Makes a callback that appends its word. The captured pointer refers to a string literal,
        // which lives as long as the program.
        const auto note = [this](const char* outcome) { return [this, outcome] { Outcomes += outcome; }; };
        Get<AdsManager>().ShowDialog({.ChestType = type, .BaseAmount = 250}, note("success "), note("skip "),
                                     note("fail "));
    }

    std::string Outcomes;
};

TEST_F(ChestOffer, IsDeclinedOrWatched) {
    Offer("Hard");
    Play("wait 0.5\n expect ChestRewardDialog \"Gems: 250\"\n check-texts ChestRewardDialog\n tap Decline\n wait 0.1");
    Offer("Hill");
    Play("expect ChestRewardDialog \"250 s\"\n tap Receive\n wait 4\n tap Finish\n wait 0.1");
    Offer("Soft");
    Play("back\n wait 0.1");
    // Declining and pressing back both end in the fail callback. The skip callback stays unused,
    // and each offer reports exactly once.
    EXPECT_EQ(Outcomes, "fail success fail ");
    EXPECT_FALSE(Get<UIManager>().AnyVisibleDialog());
}

TEST_F(ChestOffer, OfAnUnknownTypeClosesAtOnce) {
    Offer("Barnacles");
    Play("wait 0.1\n expect-no ChestRewardDialog");
    // None of the three callbacks runs for an unknown type. The error is the sign that the offer
    // was refused.
    EXPECT_EQ(Outcomes, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Chest of unknown type"));
}

}  // namespace
}  // namespace ironwake
