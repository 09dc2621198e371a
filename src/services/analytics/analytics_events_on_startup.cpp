#include "services/analytics/analytics_events_on_startup.h"

#include "base/format.h"
#include "engine/platform/application.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/analytics/analytics_prefs.h"
#include "services/local_time.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/mutations_module.h"

namespace ironwake {

using namespace AnalyticsPrefs;

namespace {

constexpr std::string_view kInstallTime = "InstallDateTime";
constexpr std::string_view kSendTime = "AnalyticsSendTime";
constexpr int kFirstHourOfDay = 4;

int DaysSince(DateTime moment) {
    return AnalyticsDayDifference(ToLocalTime(DateTime::UtcNow()), ToLocalTime(moment));
}

}  // namespace

int AnalyticsDayDifference(DateTime current, DateTime reference) {
    const int days = (current - reference).Days();
    if (reference.Hour() > current.Hour()) return current.Hour() > kFirstHourOfDay ? days + 1 : days;
    return current.Hour() < kFirstHourOfDay ? days - 1 : days;
}

void AnalyticsEventsOnStartup::SendProgressionStatusEvent() {
    if (!ReadTime(kInstallTime)) StampNow(kInstallTime);
    const int daysInGame = DaysSince(ReadTime(kInstallTime).value());
    const std::optional<DateTime> lastSent = ReadTime(kSendTime);
    if (daysInGame <= 0) {
        if (!lastSent) StampNow(kSendTime);
        return;
    }
    if (lastSent && DaysSince(*lastSent) <= 0) return;

    const int mutations = _mutationsModule ? _mutationsModule->GetMutationsReceivedCount() : 0;
    AnalyticsEventSender::LogAnalyticsEvent("ProgressionStatus",
                                            {{"DaysInGame", std::to_string(daysInGame)},
                                             {"SoftTotalIncome", TotalText("ProgressionStatusSoftTotalIncome")},
                                             {"HardTotalIncome", TotalText("ProgressionStatusHardTotalIncome")},
                                             {"PremiumTotal", Format("{0}", Prefs().GetFloat(kPremiumTotal))},
                                             {"SecondsInGame", CounterText(kSecondsInGame)},
                                             {"AttemptNumber", CounterText(kAttemptNumber)},
                                             {"SessionNumber", CounterText(kSessionNumber)},
                                             {"IslandsCaptured", std::to_string(CapturedLevels())},
                                             {"Technologies", std::to_string(mutations)}});
    StampNow(kSendTime);
}

void AnalyticsEventsOnStartup::SendTimeToLoadEvent() {
    const int64_t seconds = SecondsSince(kAppStartTime, ReadTime(kGameSceneStartTime).value_or(DateTime::UtcNow()));
    AnalyticsEventSender::LogAnalyticsEvent("TimeToLoadMenu", {{"TimeSpent", std::to_string(seconds)}});
}

int AnalyticsEventsOnStartup::CapturedLevels() const {
    if (!_mapModule) return 0;
    int levels = 0;
    for (const MapPoint& point : _mapModule->GetCapturedPoints()) levels += point.CaptureLevel;
    return levels;
}

}  // namespace ironwake
