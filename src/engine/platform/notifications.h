#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace ironwake {

// A kind of notification, with how insistently the system may present it.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
    bool CanShowBadge = false;
    bool EnableVibration = false;
    bool EnableLights = false;
    bool CanBypassDoNotDisturb = false;
    std::vector<int64_t> VibrationPattern;
    int LockScreenVisibility = 0;
};

struct LocalNotification {
    std::string Title;
    std::string Text;
    // Local time, in 100 ns ticks from year 1.
    int64_t FireTime = 0;
    std::string SmallIcon;
    std::string LargeIcon;
    Color Tint = kWhite;
};

// Shows reminders while the game is not running.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAll() = 0;
    virtual void Send(const LocalNotification& notification, const std::string& channelId) = 0;
};

// The desktop's stand-in: a reminder becomes a debug line and is never shown.
class LoggedNotifications final : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    void CancelAll() override {}
    void Send(const LocalNotification& notification, const std::string& channelId) override;
};

}  // namespace ironwake
