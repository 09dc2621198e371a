/*
 * Logs a reminder's channel, title and text as soon as it is sent, whatever its fire time.
 */
#include "engine/platform/notifications.h"

#include "base/log.h"

namespace ironwake {

void LoggedNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    Log::Debug("Notification on channel {}: {}: {}", channelId, notification.Title, notification.Text);
}

}  // namespace ironwake
