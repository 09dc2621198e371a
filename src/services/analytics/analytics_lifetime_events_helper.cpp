#include "services/analytics/analytics_lifetime_events_helper.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/analytics/analytics_prefs.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/temporary_upgrades_module.h"

namespace ironwake {

using namespace AnalyticsPrefs;

namespace {

constexpr std::string_view kLastTransitionButton = "UI_item_clickLastTransitionBtnId";
constexpr std::string_view kScreenShowTime = "UI_item_clickTimeOnShowScreen";
constexpr int32_t kRookieSeconds = 1860;
constexpr float kExitTimePeriod = 300;
constexpr float kHitCountPeriod = 0.1f;

// A shell that strikes several ships, or a beam that burns on, counts as one hit.
struct HitCountBlock {
    float SecondsLeft = 0;
};

std::string PercentText(int64_t part, int64_t whole) {
    if (whole <= 0) return "0";
    return std::to_string(static_cast<int64_t>(static_cast<float>(part) / static_cast<float>(whole) * 100));
}

std::string NextPurchaseCount(std::string_view key) {
    if (Prefs().GetInt(key) < 0) Prefs().SetInt(key, 0);
    return std::to_string(Increment(key));
}

void ResetAttempt() {
    Prefs().SetInt(kAttemptKills, 0);
    for (const std::string_view total : {kAttemptDamage, kAttemptDroneDamage, kAttemptHealing}) {
        Prefs().SetString(total, "0");
    }
    StampNow(kAttemptStartTime);
}

}  // namespace

REGISTER_COMPONENT(AnalyticsLifetimeEventsHelper);

void AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(std::string_view itemId) {
    AnalyticsEventSender::LogAnalyticsEvent("UI_item_click",
                                            {{"Screen_id", LazyDependency<IAnalyticsContext>()->TopScreenName()},
                                             {"SpentTime", std::to_string(SecondsSince(kScreenShowTime))},
                                             {"Item_id", std::string(itemId)},
                                             {"Source", Prefs().GetString(kLastTransitionButton)},
                                             {"Session_number", CounterText(kSessionNumber)}});
}

void AnalyticsLifetimeEventsHelper::ScreenTransitionButton(std::string_view buttonId) {
    Prefs().SetString(kLastTransitionButton, buttonId);
}

void AnalyticsLifetimeEventsHelper::UpdateShowScreenTime() {
    if (ReadTime(kScreenShowTime)) Log::Debug("Previous screen time = {}", SecondsSince(kScreenShowTime));
    StampNow(kScreenShowTime);
}

void AnalyticsLifetimeEventsHelper::SendInAppPurchaseEvent(std::string_view itemId, std::string_view category,
                                                           std::string_view source) {
    AnalyticsEventSender::LogAnalyticsEvent("InAppPurchase",
                                            {{"ProductId", std::string(itemId)},
                                             {"ProductType", std::string(category)},
                                             {"CartType", std::string(source)},
                                             {"PurchaseNumber", NextPurchaseCount("InAppPurchasePurchaseNumber")},
                                             {"TotalPlaytime", CounterText(kSecondsInGame)},
                                             {"AttemptNumber", NextPurchaseCount("InAppPurchaseAttemptNumber")}});
}

void AnalyticsLifetimeEventsHelper::SendTutorialStepEvent(const std::string& stepKey, int64_t secondsSpent) {
    AnalyticsEventSender::LogAnalyticsEvent(stepKey, {{"TimeSpent", std::to_string(secondsSpent)}});
}

void AnalyticsLifetimeEventsHelper::SendDamageAnalytics(double amount, Dealer dealer, bool isLocalPlayer) {
    if (isLocalPlayer) return;
    if (dealer == Dealer::Drone) return AddToTotal(kAttemptDroneDamage, amount);

    float& blockedSeconds = Global<HitCountBlock>().SecondsLeft;
    if (blockedSeconds <= 0) {
        IterateHitInCounter();
        blockedSeconds = kHitCountPeriod;
    }
    AddToTotal(kAttemptDamage, amount);
}

void AnalyticsLifetimeEventsHelper::SendHillAnalytics(double amount, bool isLocalPlayer) {
    if (isLocalPlayer) AddToTotal(kAttemptHealing, amount);
}

void AnalyticsLifetimeEventsHelper::IterateHitOutCounter() {
    Increment(kShotsFired);
}

void AnalyticsLifetimeEventsHelper::IterateHitInCounter() {
    Increment(kHitsLanded);
}

void AnalyticsLifetimeEventsHelper::SaveAttemptStart() {
    if (!Prefs().HasKey(kAttemptStartTime)) StampNow(kAttemptStartTime);
}

void AnalyticsLifetimeEventsHelper::OnEnable() {
    SingletonBehaviour::OnEnable();
    WhileEnabled(_generationModule->OnGenerationFinished, &AnalyticsLifetimeEventsHelper::SendAttemptEnd);
    WhileEnabled(_mapModule->OnReachedPoint, &AnalyticsLifetimeEventsHelper::SendPointCapture);
}

void AnalyticsLifetimeEventsHelper::Start() {
    _reportedMinute = Prefs().GetInt(kSecondsInGame) / 60;
    _reportedShots = Prefs().GetInt(kShotsFired);
    _reportedHits = Prefs().GetInt(kHitsLanded);
    ResetAttempt();
    StartRoutine(PlayTimer());
    StartRoutine(SessionTimer());
}

void AnalyticsLifetimeEventsHelper::Update() {
    float& blockedSeconds = Global<HitCountBlock>().SecondsLeft;
    if (blockedSeconds > 0) blockedSeconds -= Time::Delta();
}

// Counts on past the rookie reports, since the results dialog shows the whole time played.
Routine AnalyticsLifetimeEventsHelper::PlayTimer() {
    while (true) {
        co_await Seconds(1);
        const int32_t seconds = Increment(kSecondsInGame);
        if (seconds < kRookieSeconds && seconds / 60 > _reportedMinute) {
            SendRookieStatus();
            _reportedMinute = seconds / 60;
        }
    }
}

// The game may be killed at any moment, so the time of leaving is noted in advance.
Routine AnalyticsLifetimeEventsHelper::SessionTimer() {
    while (true) {
        co_await Seconds(kExitTimePeriod);
        SharedLogicCommand::PlayerModule::SetExitTime();
    }
}

void AnalyticsLifetimeEventsHelper::SendRookieStatus() {
    const int64_t hitsBefore = std::exchange(_reportedHits, Prefs().GetInt(kHitsLanded));
    const int64_t shotsBefore = std::exchange(_reportedShots, Prefs().GetInt(kShotsFired));
    AnalyticsEventSender::LogAnalyticsEvent(
        "RookieStatus", {{"Minute", std::to_string(_reportedMinute)},
                         {"SessionNumber", CounterText(kSessionNumber)},
                         {"Accuracy", PercentText(_reportedHits - hitsBefore, _reportedShots - shotsBefore)},
                         {"Upgrades", CounterText(TemporaryUpgradesModule::kUpgradesTotalKey)},
                         {"Killssofar", CounterText(kKillsSoFar)},
                         {"Attemptssofar", CounterText(kAttemptNumber)},
                         {"FireMode", _context->IsCameraInGlobalMode() ? "InGlobalMode" : "InLocalMode"}});
}

void AnalyticsLifetimeEventsHelper::SendAttemptEnd() {
    _context->UpdateModeTotalTime();
    const int64_t globalSeconds = Prefs().GetInt(kSecondsInGlobalMode);
    const int64_t localSeconds = Prefs().GetInt(kSecondsInLocalMode);
    AnalyticsEventSender::LogAnalyticsEvent(
        "AttemptEnd", {{"AttemptNumber", std::to_string(Increment("AttemptEndAttemptNumber"))},
                       {"Kills", CounterText(kAttemptKills)},
                       {"Damage", TotalText(kAttemptDamage)},
                       {"DroneDamage", TotalText(kAttemptDroneDamage)},
                       {"HealingReceived", TotalText(kAttemptHealing)},
                       {"Accuracy", PercentText(Prefs().GetInt(kHitsLanded), Prefs().GetInt(kShotsFired))},
                       {"AttemptTime", std::to_string(SecondsSince(kAttemptStartTime))},
                       {"TPSPercent", PercentText(globalSeconds, localSeconds + globalSeconds)}});
    ResetAttempt();
}

void AnalyticsLifetimeEventsHelper::SendPointCapture(const std::string& pointId, int32_t captureLevel,
                                                     const std::string&) {
    AnalyticsEventSender::LogAnalyticsEvent("PointCapture",
                                            {{"PointID", pointId},
                                             {"CaptureLevel", std::to_string(captureLevel)},
                                             {"WaveNumber", std::to_string(_mapModule->GetAllComplitedWaves())},
                                             {"ShipGeneration", std::to_string(_generationModule->GetGeneration())},
                                             {"SessionCount", CounterText(kSessionNumber)},
                                             {"TimePlayed", CounterText(kSecondsInGame)}});
}

}  // namespace ironwake
