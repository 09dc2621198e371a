/*
 * Checks what the game reports to analytics and which reminders it schedules. A fake service
 * records every event by name and parameters, and the tests compare those records after time has
 * passed, a restart or a game action. Totals live in the preferences between events, so several
 * tests write there first to start from a known or damaged value. The fakes belong to the fixture
 * and keep their records across a restart.
 */
#include "screens/settings/settings_screen.h"
#include "services/analytics/analytics_events_on_startup.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/analytics/analytics_prefs.h"
#include "support/fake_platform.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using testing::IsSupersetOf;
using Helper = AnalyticsLifetimeEventsHelper;

TEST(AnalyticsDay, BeginsInTheSmallHours) {
    const auto at = [](int day, int hour) { return DateTime::FromCalendar(2030, 1, day, hour); };
    // From 23:00, 04:00 the next morning is still the same day and 05:00 is the next one. The
    // early hour counts for the later time: 01:00 to 03:00 a day later gives 0, although 26 hours
    // have passed.
    const std::tuple<DateTime, DateTime, int> cases[] = {{at(1, 23), at(2, 5), 1},  {at(1, 23), at(2, 4), 0},
                                                         {at(1, 1), at(2, 3), 0},   {at(1, 10), at(2, 9), 1},
                                                         {at(1, 10), at(1, 22), 0}, {at(1, 10), at(4, 10), 3}};
    // The function takes the later time first, the reverse of the table's order.
    for (const auto& [from, to, days] : cases) EXPECT_EQ(AnalyticsDayDifference(to, from), days) << from << " " << to;
}

class Analytics : public GameTest {
protected:
    void Prepare(Container& container) override {
        container.RegisterInstance<IAnalyticsService>(Service);
        container.RegisterInstance<INotificationService>(Notifications);
    }

    // Returns copies in the order of sending, and an empty list if the event was never sent.
    std::vector<AnalyticsParameters> Sent(std::string_view name) const {
        std::vector<AnalyticsParameters> sent;
        for (const FakeAnalytics::RecordedEvent& event : Service.Events) {
            if (event.Name == name) sent.push_back(event.Parameters);
        }
        return sent;
    }

    FakeAnalytics Service;
    FakeNotifications Notifications;
};

TEST_F(Analytics, ProgressIsReportedOnceADayAfterTheFirst) {
    // The first start sends nothing. Three days later one event goes out, and a restart on that
    // same day adds no second one.
    AnalyticsEventsOnStartup().SendProgressionStatusEvent();
    EXPECT_THAT(Sent("ProgressionStatus"), testing::IsEmpty());

    App().LetTimePass(3 * 86'400);
    AnalyticsEventsOnStartup().SendProgressionStatusEvent();
    Restart();
    AnalyticsEventsOnStartup().SendProgressionStatusEvent();
    ASSERT_EQ(Sent("ProgressionStatus").size(), 1);
    EXPECT_EQ(Sent("ProgressionStatus")[0]["PremiumTotal"], "0");
}

TEST_F(Analytics, PlayTimeCountsOnAfterTheLastRookieReport) {
    // Seven seconds carry the total from 1794 past 1800, which brings one report.
    Prefs().SetInt(AnalyticsPrefs::kSecondsInGame, 1794);
    Restart();
    RunFor(7);
    EXPECT_EQ(Sent("RookieStatus").size(), 1);

    // The total now passes 1860 without another report, yet the stored seconds must keep growing.
    Prefs().SetInt(AnalyticsPrefs::kSecondsInGame, 1858);
    RunFor(5);
    EXPECT_EQ(Sent("RookieStatus").size(), 1);
    EXPECT_GT(Prefs().GetInt(AnalyticsPrefs::kSecondsInGame), 1861);
}

TEST_F(Analytics, AnAttemptReportsItsTotalsAndStartsThemAfresh) {
    RunFor(0.2);
    // Cleared so that shots fired before this point cannot shift the accuracy.
    for (const auto key : {AnalyticsPrefs::kShotsFired, AnalyticsPrefs::kHitsLanded}) Prefs().SetInt(key, 0);
    // A stored total that cannot be read counts as zero and does not spoil the sum.
    Prefs().SetString(AnalyticsPrefs::kAttemptDamage, "not a number");
    for (int shot = 0; shot < 4; ++shot) Helper::IterateHitOutCounter();
    // 1e20 is beyond the range of a 64-bit integer, so the total has to be kept in a wider form.
    // The 5.9 after it loses its fraction, which gives 100000000000000000005.
    Helper::SendDamageAnalytics(1e20, Helper::Dealer::Ship, false);
    Helper::SendDamageAnalytics(5.9, Helper::Dealer::Ship, false);
    Helper::SendDamageAnalytics(7, Helper::Dealer::Drone, false);
    // Damage with the last argument true stays out of the Damage total, just as healing with false
    // stays out of HealingReceived.
    Helper::SendDamageAnalytics(1000, Helper::Dealer::Ship, true);
    Helper::SendHillAnalytics(3, true);
    Helper::SendHillAnalytics(1000, false);

    // Ending the generation is what sends the report; afterwards the stored damage reads "0" for
    // the next attempt.
    SharedLogicCommand::GenerationModule::EndGeneration();
    ASSERT_EQ(Sent("AttemptEnd").size(), 1);
    const AnalyticsParameters expected = {{"AttemptNumber", "1"},
                                          {"Damage", "100000000000000000005"},
                                          {"DroneDamage", "7"},
                                          {"HealingReceived", "3"},
                                          {"Accuracy", "25"}};
    EXPECT_THAT(Sent("AttemptEnd")[0], IsSupersetOf(expected));
    EXPECT_EQ(AnalyticsPrefs::TotalText(AnalyticsPrefs::kAttemptDamage), "0");
}

TEST_F(Analytics, EmptyValuesGoOutAsZero) {
    Helper::SendUiItemClickEvent("Sail");
    // No source is given and no screen is open, and both parameters are sent as "0" instead of
    // being empty.
    const AnalyticsParameters expected = {{"Item_id", "Sail"}, {"Source", "0"}, {"Screen_id", "0"}};
    EXPECT_THAT(Sent("UI_item_click").at(0), IsSupersetOf(expected));
}

TEST_F(Analytics, AClickNamesTheTopScreenWithItsNamespace) {
    Get<UIManager>().Show<SettingsScreen>(GuiScreenType::Screen);
    Helper::SendUiItemClickEvent("Sound");
    EXPECT_EQ(Sent("UI_item_click").at(0).at("Screen_id"), "ironwake::SettingsScreen");
}

TEST_F(Analytics, RemindersCountFromTheLatestStart) {
    const int64_t firstDue = Notifications.Scheduled.at(0).FireTime;
    App().LetTimePass(3600);
    Restart();
    // Still two after the second start, so the reminders were replaced and not added to.
    ASSERT_EQ(Notifications.Scheduled.size(), 2);
    // Fire times are in ticks. The first moved by the hour that passed, with 0.01 hours, or 36
    // seconds, of leeway for the running of the test.
    EXPECT_NEAR(TimeSpan{Notifications.Scheduled[0].FireTime - firstDue}.TotalHours(), 1, 0.01);
    EXPECT_EQ(Notifications.Scheduled[1].FireTime - Notifications.Scheduled[0].FireTime, 6 * kTicksPerDay);
    EXPECT_EQ(Notifications.Scheduled[0].Title, "Your ship is waiting");
}

}  // namespace
}  // namespace ironwake
