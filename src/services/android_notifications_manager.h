#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class INotificationService;

// Reminds the player of the game a day and a week after its latest start.
class AndroidNotificationsManager final : public Component {
private:
    void Start() override;
    void Remind(std::string_view titleKey, std::string_view textKey, int days);

    Injected<INotificationService> _notifications;
};

}  // namespace ironwake
