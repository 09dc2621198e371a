/*
 * Replaces the platform services with in-memory fakes for ads, analytics, notifications, sign-in,
 * permissions and the store. Calls from the game are kept in public fields for the test to
 * inspect, and the test sets other fields to choose the answers. Ads and sign-in also keep the
 * listener or callback, so the test decides when a request finishes; the store answers within the
 * call.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/analytics.h"
#include "engine/platform/notifications.h"
#include "engine/platform/permissions.h"
#include "engine/platform/rewarded_video.h"
#include "engine/platform/sign_in.h"
#include "engine/platform/store.h"

// Platform services that remember what they were asked and answer as the test tells them to.

namespace ironwake {

// Nothing completes by itself. Failures are scripted by calling the listener.
struct FakeRewardedVideo final : IRewardedVideoService {
    void SetConsent(const std::string& category, const std::string& key, const std::string& value) override {
        // Category and key are joined with a dot, so "a" and "b" are stored under "a.b", and a
        // later value replaces the earlier one.
        Consents[category + "." + key] = value;
    }
    void Initialize(const std::string&, bool, bool, IRewardedVideoListener& listener) override {
        ++InitializeCalls;
        Listener = &listener;
    }
    void Load(const std::string& placementId, IRewardedVideoListener& listener) override {
        ++LoadCalls;
        Placement = placementId;
        Listener = &listener;
    }
    void Show(const std::string&, IRewardedVideoListener& listener) override {
        ++ShowCalls;
        // One loaded ad serves one showing, so IsReady is false until CompleteLoad is called
        // again.
        Ready = false;
        Listener = &listener;
    }
    bool IsInitialized() const override { return Initialized; }
    bool IsReady(const std::string&) const override { return Ready; }

    void CompleteInitialization() {
        // The flag is set before the listener runs, so the listener already sees the service as
        // initialized. Initialize must have been called first, since Listener is null until then.
        Initialized = true;
        Listener->OnInitializationComplete();
    }
    void CompleteLoad() {
        Ready = true;
        Listener->OnEngineAdsAdLoaded(Placement);
    }
    // Reports the placement of the latest Load, not the one given to Show.
    void CompleteShow(AdCompletionState state) { Listener->OnEngineAdsShowComplete(Placement, state); }

    IRewardedVideoListener* Listener = nullptr;
    std::map<std::string, std::string> Consents;
    std::string Placement;
    bool Initialized = false;
    bool Ready = false;
    int InitializeCalls = 0;
    int LoadCalls = 0;
    int ShowCalls = 0;
};

struct FakeAnalytics final : IAnalyticsService, IDesignAnalyticsService {
    struct RecordedEvent {
        std::string Name;
        AnalyticsParameters Parameters;
    };

    void StartSession(const std::string& applicationKey) override { SessionKey = applicationKey; }
    std::string LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        Events.push_back({name, parameters});
        return "Recorded";
    }
    void Initialize() override { Initialized = true; }
    void NewDesignEvent(const std::string& name) override { DesignEvents.push_back(name); }

    // Empty until StartSession, which tells no session apart from one started with an empty key.
    std::optional<std::string> SessionKey;
    bool Initialized = false;
    std::vector<RecordedEvent> Events;
    std::vector<std::string> DesignEvents;
};

struct FakeNotifications final : INotificationService {
    void RegisterChannel(const NotificationChannel& channel) override { Channels[channel.Id] = channel; }
    void CancelAll() override { Scheduled.clear(); }
    void Send(const LocalNotification& notification, const std::string& channelId) override {
        // A notification for an unregistered channel is dropped, so channels must be registered
        // before sending. CancelAll keeps them.
        if (Channels.contains(channelId)) Scheduled.push_back(notification);
    }

    std::map<std::string, NotificationChannel> Channels;
    std::vector<LocalNotification> Scheduled;
};

struct FakeSignIn final : ISignInService {
    void Activate(bool) override {}
    void Authenticate(Callback onResponse) override { Pending = std::move(onResponse); }
    void SignOut() override { UserId.clear(); }
    bool IsAuthenticated() const override { return !UserId.empty(); }
    std::string LocalUserId() const override { return UserId; }

    void Accept(std::string userId) {
        // The user is set before the callback, which can then already read LocalUserId. Pending is
        // emptied first, so the callback may authenticate again without its new request being
        // lost.
        UserId = std::move(userId);
        std::exchange(Pending, nullptr)(true, "");
    }
    void Refuse() { std::exchange(Pending, nullptr)(false, "Refused"); }

    Callback Pending;
    std::string UserId;
};

struct FakePermissions final : IPermissionService {
    bool IsGranted(std::string_view) const override { return Granted; }
    // Asking grants nothing: the test changes Granted itself.
    void Request(std::string_view) override { ++Requests; }
    bool ShouldExplain(std::string_view) const override { return MayAskAgain; }
    void OpenApplicationSettings() override { ++SettingsVisits; }

    bool Granted = false;
    bool MayAskAgain = true;
    int Requests = 0;
    int SettingsVisits = 0;
};

// Sells at once whatever has a price.
struct FakeStore final : IStoreService {
    std::optional<std::string> PriceText(const std::string& productId) const override {
        return Prices.contains(productId) ? std::optional(Prices.at(productId)) : std::nullopt;
    }
    void Purchase(const std::string& productId, std::function<void(bool)> onFinished) override {
        // Runs before Purchase returns, so the caller must be ready for the result by then. The
        // product id alone decides, even if its price text is empty.
        onFinished(Prices.contains(productId));
    }

    std::map<std::string, std::string> Prices;
};

}  // namespace ironwake
