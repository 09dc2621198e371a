#pragma once

#include <string>

namespace ironwake {

enum class AdCompletionState { Skipped, Completed, Unknown };

// Hears from the ad service, possibly on another thread.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    virtual void OnEngineAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnEngineAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                         const std::string& message) = 0;
    virtual void OnEngineAdsShowStart(const std::string& placementId) = 0;
    virtual void OnEngineAdsShowClick(const std::string& placementId) = 0;
    virtual void OnEngineAdsShowFailure(const std::string& placementId, const std::string& error,
                                        const std::string& message) = 0;
    virtual void OnEngineAdsShowComplete(const std::string& placementId, AdCompletionState state) = 0;
};

// The service that shows a video in return for a reward. A listener must outlive what it has asked for.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    // Given before initialising.
    virtual void SetConsent(const std::string& category, const std::string& key, const std::string& value) = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, bool perPlacementLoad,
                            IRewardedVideoListener& listener) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Load(const std::string& placementId, IRewardedVideoListener& listener) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, IRewardedVideoListener& listener) = 0;
};

}  // namespace ironwake
