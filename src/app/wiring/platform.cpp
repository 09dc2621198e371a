/*
 * Binds each platform interface to the class that serves it, so that callers depend on the
 * interface alone.
 */
#include "app/wiring/wiring.h"
#include "engine/platform/analytics.h"
#include "engine/platform/http_client.h"
#include "engine/platform/notifications.h"
#include "engine/platform/permissions.h"
#include "engine/platform/sign_in.h"
#include "engine/platform/store.h"
#include "ui/video_placeholder.h"

namespace ironwake::Wiring {

void RegisterPlatform(Container& container) {
    // Hands out the address of the global client instead of having the container make one.
    container.RegisterCustom<IHttpClient>([] { return &Global<HttpClient>(); });
    container.RegisterSingleton<IAnalyticsService, LoggedAnalytics>();
    container.RegisterSingleton<IDesignAnalyticsService, LoggedAnalytics>();
    container.RegisterSingleton<INotificationService, LoggedNotifications>();
    // TaskAskForPermissions asks whatever is bound here, and shows no dialog if the permission is
    // reported as granted.
    container.RegisterSingleton<IPermissionService, GrantedPermissions>();
    container.RegisterSingleton<IRewardedVideoService, PlaceholderVideoService>();
    container.RegisterSingleton<ISignInService, UnavailableSignIn>();
    container.RegisterSingleton<IStoreService, UnavailableStore>();
}

}  // namespace ironwake::Wiring
