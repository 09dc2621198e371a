/*
 * Registers accounts, analytics, ads, notifications and challenges, then makes five of them at
 * start-up. AnalyticsContext supplies what analytics needs to know of the interface and the
 * camera, so that it need not depend on either.
 */
#include "app/wiring/wiring.h"
#include "battle/stage/battle_camera.h"
#include "services/account/social_platform_login.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/android_notifications_manager.h"
#include "services/challenges_controller.h"
#include "ui/ui_manager.h"

namespace ironwake::Wiring {

namespace {

class AnalyticsContext final : public IAnalyticsContext {
public:
    std::string TopScreenName() const override {
        const Ref<Component> screen = _uiManager->TopScreen();
        // Dereferencing inside typeid gives the type of the actual screen, not Component. With no
        // screen open the name is empty.
        return screen ? FullTypeName(typeid(*screen)) : std::string();
    }

    bool IsCameraInGlobalMode() const override {
        // Current may be null, when there is no battle camera; that counts as not being in global
        // mode.
        return IBattleCamera::Current && IBattleCamera::Current->InGlobalMode;
    }

    void UpdateModeTotalTime() override {
        if (IBattleCamera::Current) IBattleCamera::Current->UpdateModeTotalTime();
    }

private:
    Injected<UIManager> _uiManager;
};

}  // namespace

void RegisterServices(Container& container) {
    container.RegisterSingleton<ICurrencyReports, AnalyticsEventSender>();
    container.RegisterSingleton<IAnalyticsContext, AnalyticsContext>();
    RegisterSceneService<GooglePlayLogin>(container);
    RegisterSceneService<AnalyticsController>(container);
    RegisterSceneService<DesignAnalytics>(container);
    RegisterSceneService<AdsManager>(container);
    RegisterSceneService<AndroidNotificationsManager>(container);
    RegisterSceneService<ChallengesController>(container);
}

// GooglePlayLogin is registered above but not made here, so it waits until something asks for it.
void StartServices(Container& container) {
    container.Require<DesignAnalytics>();
    container.Require<AnalyticsController>();
    container.Require<AdsManager>();
    container.Require<AndroidNotificationsManager>();
    container.Require<ChallengesController>();
}

}  // namespace ironwake::Wiring
