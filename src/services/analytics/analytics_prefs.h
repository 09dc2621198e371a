#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

// The running totals and moments that analytics keeps in the preferences. They count with or without a service to
// report to: the results of a generation show some of them.
namespace ironwake::AnalyticsPrefs {

// Counters.
inline constexpr std::string_view kSessionNumber = "ProgressionStatusSessionNumber";
inline constexpr std::string_view kAttemptNumber = "ProgressionStatusAttemptNumber";
inline constexpr std::string_view kSecondsInGame = "ProgressionStatusSecondsInGame";
inline constexpr std::string_view kKillsSoFar = "RookieStatusKillssofar";
inline constexpr std::string_view kAttemptKills = "AttemptEndKills";
inline constexpr std::string_view kHitsLanded = "AttemptEndHitIn";
inline constexpr std::string_view kShotsFired = "AttemptEndHitOut";
inline constexpr std::string_view kSecondsInLocalMode = "TotalSecInLocalMode";
inline constexpr std::string_view kSecondsInGlobalMode = "TotalSecInGlobalMode";

// Big totals.
inline constexpr std::string_view kAttemptDamage = "AttemptEndDamage";
inline constexpr std::string_view kAttemptDroneDamage = "AttemptEndDroneDamage";
inline constexpr std::string_view kAttemptHealing = "AttemptEndHealingReceived";

// A float: the listed prices of all offers bought.
inline constexpr std::string_view kPremiumTotal = "ProgressionStatusPremiumTotal";

// Moments.
inline constexpr std::string_view kAppStartTime = "TimeToLoadMenuStartAppTime";
inline constexpr std::string_view kGameSceneStartTime = "TimeToLoadMenuGameSceneStartTime";
inline constexpr std::string_view kAttemptStartTime = "AttemptEndAttemptStartTime";

// Adds one, and returns the new count.
int32_t Increment(std::string_view key);
std::string CounterText(std::string_view key);

// Adds the whole part of the amount. A total that is absent or no number counts as 0.
void AddToTotal(std::string_view key, double amount);
std::string TotalText(std::string_view key);

// Moments are stored in UTC and in one fixed form, so that neither travel nor a new language garbles them.
void StampNow(std::string_view key);
std::optional<DateTime> ReadTime(std::string_view key);

// Whole seconds; 0 when the moment is unknown.
int64_t SecondsSince(std::string_view key, DateTime now = DateTime::UtcNow());

}  // namespace ironwake::AnalyticsPrefs
