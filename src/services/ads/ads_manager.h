#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/platform/rewarded_video.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Config;
struct ChestsIronwakeDef;

// Asks the player whether a floating chest is worth a video. The screens answer.
class IChestAdOffer {
public:
    virtual ~IChestAdOffer() = default;

    virtual void Show(const ChestsIronwakeDef& chestDef, std::function<void()> onShow,
                      std::function<void()> onDecline) = 0;
};

// The game's one gateway to rewarded videos: it keeps one loaded, shows it on request, and tells the caller how that
// went. The ad service may call from any thread; the game hears of it only in a later frame update.
class AdsManager final : public Component, private IRewardedVideoListener {
public:
    using Action = std::function<void()>;

    bool AdsReady() const;

    // One of the three runs later, unless it is empty. An earlier ad's outcome that has not run yet is dropped.
    void ShowAd(Action onSuccess, Action onSkip, Action onFail);

    // The same, once the player has agreed to watch for this chest. Declining counts as a failure.
    void ShowDialog(const ChestsIronwakeDef& chestDef, Action onSuccess, Action onSkip, Action onFail);

private:
    static constexpr float kBackOffSeconds = 30;

    struct Outcomes {
        Action OnSuccess;
        Action OnSkip;
        Action OnFail;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Routine LoadFirstAd();
    void InitializeAds();
    void LoadAd();

    void Post(std::deque<Action>& queue, Action action);
    void Conclude(Action Outcomes::*outcome);
    void Drain(std::deque<Action>& queue);

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnEngineAdsAdLoaded(const std::string& placementId) override;
    void OnEngineAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                 const std::string& message) override;
    void OnEngineAdsShowStart(const std::string&) override {}
    void OnEngineAdsShowClick(const std::string&) override {}
    void OnEngineAdsShowFailure(const std::string& placementId, const std::string& error,
                                const std::string& message) override;
    void OnEngineAdsShowComplete(const std::string& placementId, AdCompletionState state) override;

    Injected<IRewardedVideoService> _service;
    Injected<IChestAdOffer> _chestOffer;
    Injected<Config> _config;
    float _initializeBackOff = kBackOffSeconds;
    float _loadBackOff = 0;

    // Guards the three below: the caller's callbacks, those that are due, and the manager's own work that is.
    std::mutex _lock;
    Outcomes _outcomes;
    std::deque<Action> _pending;
    std::deque<Action> _chores;
};

}  // namespace ironwake
