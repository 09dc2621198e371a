#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/di/injected.h"
#include "foundation/runtime/singleton_behaviour.h"

namespace ironwake {

class GenerationModule;
class MapModule;

// What the player is looking at, as far as analytics cares. The layers above know.
class IAnalyticsContext {
public:
    virtual ~IAnalyticsContext() = default;

    // The full type name of the top screen's class, such as "ironwake::ShopScreen"; empty when no screen is open.
    virtual std::string TopScreenName() const = 0;
    virtual bool IsCameraInGlobalMode() const = 0;
    // Has the camera add the time spent in its current mode to the stored totals.
    virtual void UpdateModeTotalTime() = 0;
};

// Counts and reports what happens in play: minutes, shots, damage, captures, clicks and the end of each attempt.
// One stands in the battle scene; the static functions work without it.
class AnalyticsLifetimeEventsHelper final : public SingletonBehaviour<AnalyticsLifetimeEventsHelper> {
public:
    enum class Dealer { Ship, Drone };

    // From the interface.
    static void SendUiItemClickEvent(std::string_view itemId);
    static void ScreenTransitionButton(std::string_view buttonId);
    static void UpdateShowScreenTime();
    static void SendInAppPurchaseEvent(std::string_view itemId, std::string_view category, std::string_view source);
    static void SendTutorialStepEvent(const std::string& stepKey, int64_t secondsSpent);

    // From the battle. `isLocalPlayer` is about whoever was hit or healed.
    static void SendDamageAnalytics(double amount, Dealer dealer, bool isLocalPlayer);
    static void SendHillAnalytics(double amount, bool isLocalPlayer);
    static void IterateHitOutCounter();
    static void IterateHitInCounter();
    static void SaveAttemptStart();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    Routine PlayTimer();
    Routine SessionTimer();
    void SendRookieStatus();
    void SendAttemptEnd();
    void SendPointCapture(const std::string& pointId, int32_t captureLevel, const std::string& reward);

    // As of the last "RookieStatus".
    int32_t _reportedMinute = 0;
    int32_t _reportedHits = 0;
    int32_t _reportedShots = 0;

    Injected<IAnalyticsContext> _context;
    Injected<GenerationModule> _generationModule;
    Injected<MapModule> _mapModule;
};

}  // namespace ironwake
