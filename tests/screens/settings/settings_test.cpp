/*
 * Covers the settings screen, the sign-in button and the prompt that asks for a rating. The
 * fixtures build on PublishedGame, which configures a store link and records the addresses the
 * game opens. Fakes for sign-in and analytics are registered in Prepare and kept by the fixture,
 * so a test can answer or inspect them. The rating tests place the wave counter near its threshold
 * and then let time or waves pass.
 */
#include "driver/interface_probe.h"
#include "engine/canvas/rect_transform.h"
#include "foundation/config/config.h"
#include "foundation/settings/game_settings.h"
#include "screens/settings/rate_us_controller.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/map_module.h"
#include "support/fake_platform.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kStorePage[] = "https://store.example/ironwake";

// A build whose only configured link is its store page.
class PublishedGame : public GameTest {
protected:
    void Prepare(Container&) override {
        Get<Config>().PlayMarketLink = kStorePage;
        // Opened addresses are collected here for the link and rating tests to compare.
        Global<Device>().OnUrlOpened.Add([this](const std::string& url) { Opened.push_back(url); });
    }

    std::vector<std::string> Opened;
};

class Settings : public PublishedGame {
protected:
    void Open(std::string_view script) {
        Play("tap OpenSettings");
        Play(script);
    }

    static float MusicKnob() {
        return RectTransform::Of(*FindShown("MusicSwitch/Track/Knob").at(0)).AnchoredPosition().x;
    }
};

TEST_F(Settings, EachSwitchChangesItsOwnSettingAndIsFoundSoAfterARestart) {
    int applied = 0;
    Subscription counting = GameSettings::OnSettingApplied().Subscribe([&] { ++applied; });
    // One tap must apply one setting, so a switch that touched others as well would raise the
    // count above 1.
    Open("tap GraphicsSwitch");
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(GameSettings::GraphicsLevel(), 0);
    // Ends the counting before the other switches are tapped.
    counting.Reset();

    const float on = MusicKnob();
    Play("tap MusicSwitch");
    // Off mirrors on around the track's centre. Right after the tap the knob is still sliding, so
    // it has not reached -on yet; a second later it has.
    EXPECT_GT(MusicKnob(), -on);
    Play("wait 1");
    EXPECT_NEAR(MusicKnob(), -on, 0.01);

    Restart();
    // Too short for the slide seen above. A knob already at -on was therefore placed there when
    // the screen opened.
    Open("wait 0.04");
    EXPECT_NEAR(MusicKnob(), -on, 0.01);
    EXPECT_FALSE(Get<GameSettings>().MusicEnable.Val());
    EXPECT_TRUE(Get<GameSettings>().SoundsEnable.Val());
    Play("tap SoundsSwitch");
    EXPECT_FALSE(Get<GameSettings>().SoundsEnable.Val());
}

TEST_F(Settings, ALanguageAlsoReachesScreensThatWereOpenedBefore) {
    // Opens and closes the dialog once while the first language is in use, so its texts are
    // already filled in when the language changes.
    Play("tap OpenAchievements");
    Play("back");
    Open("tap ChangeLanguage\n tap ru_RU\n expect-no en_US\n expect Title Настройки\n expect SignIn Войти\n back");
    Play("tap OpenAchievements");
    Play("expect kills Гроза\n expect DailyTab Задания");
}

TEST_F(Settings, OffersTheActiveLanguagesInTheOrderOfTheirTable) {
    std::vector<LanguagesDefs> languages = Get<Definitions>().LanguagesDefs.Rows();
    // The inactive row goes to the front, where a list that ignored IsActive would show it first.
    languages.insert(languages.begin(), {.Id = "de_DE", .Language = "Deutsch", .IsActive = false});
    Get<Definitions>().LanguagesDefs = languages;

    Open("tap ChangeLanguage\n expect en_US English\n expect ru_RU Русский\n expect-no de_DE");
    const auto height = [](std::string_view row) { return FindShown(row).at(0)->Position().y; };
    // y grows upward, so the earlier row of the table has the larger value.
    EXPECT_GT(height("en_US"), height("ru_RU"));
}

TEST_F(Settings, OnlyConfiguredLinksAreShown) {
    Open("expect-no Discord\n expect-no Support\n tap RateUs");
    EXPECT_THAT(Opened, ElementsAre(kStorePage));
}

class SignInButton : public Settings {
protected:
    // Takes the place of the base version, so this fixture sets no store link and records no
    // addresses.
    void Prepare(Container& container) override { container.RegisterInstance<ISignInService>(Platform); }

    // Shared with the game's container, which lets the test decide how a pending sign-in ends.
    std::shared_ptr<FakeSignIn> Platform = std::make_shared<FakeSignIn>();
};

TEST_F(SignInButton, SaysWhatAPressWillDoAndWhenOneHasFailed) {
    // The request stays open after the tap until the fake refuses or accepts it.
    Open("tap SignIn");
    Platform->Refuse();
    Play("expect Account \"not available\"\n tap SignIn");
    Platform->Accept("captain");
    Play("expect SignIn Disconnect\n tap SignIn\n expect SignIn Connect");
    EXPECT_FALSE(Platform->IsAuthenticated());
}

class RatingPrompt : public PublishedGame {
protected:
    void Prepare(Container& container) override {
        // Keeps the store link and the recorder, which the rating tests need besides the
        // analytics.
        PublishedGame::Prepare(container);
        container.RegisterInstance<IDesignAnalyticsService>(Analytics);
    }

    void SetUp() override {
        GameTest::SetUp();
        HoldWaves();
    }

    // On a leg so long that no point is captured.
    static void ComeWithin(int waves) {
        const auto& settings = Get<IronwakeSettingsModule>();
        // Rounds (RateUsWave - 1) / MaxCountSubWaves up to a whole number. With 22 and 10 this is
        // (22 + 10 - 2) / 10 = 3, with 21 and 10 it is 29 / 10 = 2.
        const int firstToAsk = (settings.RateUsWave() + settings.MaxCountSubWaves() - 2) / settings.MaxCountSubWaves();
        // The argument says how many waves are still missing; 0 stands at the threshold itself.
        Get<MapModule>().State.AllCompletedWavesInGenerate = firstToAsk - waves;
        Get<MapModule>().State.TotalWavesCount = 100;
    }

    void Ask() {
        // The counter has to be at the threshold first, since a prompt whose wave is not reached
        // is dropped.
        ComeWithin(0);
        Get<RateUsController>().TryShow(0);
    }

    std::shared_ptr<FakeAnalytics> Analytics = std::make_shared<FakeAnalytics>();
};

TEST_F(RatingPrompt, ComesASecondAfterItsWaveAndOnceARun) {
    // Two waves short: the first skip must bring nothing and the second starts the one-second
    // delay.
    ComeWithin(2);
    SkipWaves(1);
    Play("wait 2\n expect-no RateUsDlgView");
    SkipWaves(1);
    Play("wait 0.5\n expect-no RateUsDlgView\n wait 1\n tap Later");
    // A further wave would qualify too, but the prompt has already been shown in this run.
    SkipWaves(1);
    Play("wait 2\n expect-no RateUsDlgView");

    // A new run may ask again after Later. DontAsk is remembered beyond the next restart.
    Restart();
    Ask();
    // With DontAsk ticked, closing through Later is reported as a refusal, not as a postponement.
    Play("tap DontAsk\n tap Later");
    Restart();
    EXPECT_FALSE(Get<RateUsController>().CanShow());
    EXPECT_THAT(Analytics->DesignEvents, ElementsAre("UI_RATE_GAME_LATER", "UI_RATE_GAME_REFUSE"));
}

TEST_F(RatingPrompt, IsScheduledOnceAndDroppedWhenItsWaveIsNoLongerReached) {
    ComeWithin(0);
    Get<RateUsController>().TryShow(1);
    Get<RateUsController>().TryShow(1);
    // Moves the counter back while the prompt is waiting, so the condition must be checked again
    // when the delay ends.
    ComeWithin(3);
    Play("wait 1.5\n expect-no RateUsDlgView");

    ComeWithin(0);
    // The dropped prompt must not block a new one, and two requests must still open a single
    // dialog.
    Get<RateUsController>().TryShow(1);
    Get<RateUsController>().TryShow(1);
    Play("wait 1.5\n expect RateUsDlgView\n expect-no RateUsDlgView#2");
}

TEST_F(RatingPrompt, OnlyAHighRatingOpensTheStoreButAnyEndsThePrompts) {
    Ask();
    // The first tap on Rate comes before a star is chosen and must leave the dialog open. Three
    // stars then lead to thanks and no store page.
    Play("tap Rate\n tap Star3\n tap Rate\n expect GenericDialog Thank");
    EXPECT_THAT(Opened, IsEmpty());
    Restart();
    EXPECT_FALSE(Get<RateUsController>().CanShow());

    // Removes the stored mark of a given rating, so the same test can ask once more and try four
    // stars.
    Prefs().DeleteKey("RateUsRated");
    Ask();
    Play("tap Star4\n tap Rate");
    EXPECT_THAT(Opened, ElementsAre(kStorePage));
    EXPECT_THAT(Analytics->DesignEvents, ElementsAre("UI_RATE_GAME_LOW", "UI_RATE_GAME_HIGH"));
}

}  // namespace
}  // namespace ironwake
