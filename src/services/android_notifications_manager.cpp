#include "services/android_notifications_manager.h"

#include "engine/assets/component_type.h"
#include "engine/platform/notifications.h"
#include "foundation/localization/localized_string.h"
#include "services/local_time.h"

namespace ironwake {

namespace {

constexpr char kChannel[] = "default";

}  // namespace

REGISTER_COMPONENT(AndroidNotificationsManager);

void AndroidNotificationsManager::Start() {
    _notifications->RegisterChannel({.Id = kChannel,
                                     .Name = kChannel,
                                     .Description = kChannel,
                                     .Importance = 3,
                                     .CanShowBadge = true,
                                     .EnableVibration = true});
    _notifications->CancelAll();
    Remind("Push/DayCaption", "Push/DayDescription", 1);
    Remind("Push/WeekCaption", "Push/WeekDescription", 7);
}

void AndroidNotificationsManager::Remind(std::string_view titleKey, std::string_view textKey, int days) {
    const LocalNotification reminder{.Title = LocalizedString::GetValue(titleKey),
                                     .Text = LocalizedString::GetValue(textKey),
                                     .FireTime = (ToLocalTime(DateTime::UtcNow()) + TimeSpan::FromDays(days)).Ticks,
                                     .SmallIcon = "small",
                                     .LargeIcon = "large"};
    _notifications->Send(reminder, kChannel);
}

}  // namespace ironwake
