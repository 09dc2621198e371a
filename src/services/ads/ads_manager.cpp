/*
 * Keeps a rewarded video loaded and turns the ad service's reports into one callback for whoever
 * asked for the ad. The service's callbacks do no game work themselves: they put actions in two
 * queues under a lock, and Update runs these on the game's side. _chores holds the manager's own
 * work and _pending the callers' outcomes. Two back-off timers, touched only by game-side code,
 * space out the attempts to initialize and to load.
 */
#include "services/ads/ads_manager.h"

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "foundation/config/config.h"
#include "services/analytics/analytics_event_sender.h"

namespace ironwake {

namespace {

constexpr char kPlacement[] = "rewardedVideo";
constexpr bool kLoadsPerPlacement = true;

}  // namespace

REGISTER_COMPONENT(AdsManager);

bool AdsManager::AdsReady() const {
    return _service->IsReady(kPlacement);
}

void AdsManager::ShowAd(Action onSuccess, Action onSkip, Action onFail) {
    {
        // Held only for this block: Show may report back at once, and Conclude takes the same
        // lock.
        const std::scoped_lock lock(_lock);
        _pending.clear();
        _outcomes = {std::move(onSuccess), std::move(onSkip), std::move(onFail)};
    }
    if (_service->IsInitialized()) {
        if (AdsReady()) return _service->Show(kPlacement, *this);
        Log::Info("Ads not ready. Waiting..");
    }
    // Reached when no ad can be shown. The failure is queued too, so the caller's action runs from
    // Update and never inside this call.
    Conclude(&Outcomes::OnFail);
}

void AdsManager::ShowDialog(const ChestsIronwakeDef& chestDef, Action onSuccess, Action onSkip, Action onFail) {
    // Declining queues onFail directly, since no ad has been requested yet and _outcomes may still
    // belong to an earlier one.
    _chestOffer->Show(chestDef, Callback([=, this] { ShowAd(onSuccess, onSkip, onFail); }),
                      Callback([=, this] { Post(_pending, onFail); }));
}

void AdsManager::Start() {
    StartRoutine(LoadFirstAd());
}

void AdsManager::Update() {
    // The timer starts at 30 seconds because LoadFirstAd makes the first attempt; this one only
    // repeats it.
    if (_initializeBackOff <= 0) InitializeAds();
    // Asked on every frame without an ad, but the back-off lets a load through only once in 30
    // seconds.
    if (!AdsReady()) LoadAd();
    for (float* backOff : {&_initializeBackOff, &_loadBackOff}) {
        if (*backOff > 0) *backOff -= Time::UnscaledDelta();
    }
    // Chores go first, so the next load is requested before a caller's action runs.
    Drain(_chores);
    Drain(_pending);
}

void AdsManager::OnDestroy() {
    // The service may still report afterwards; it then finds only empty outcomes, which Drain
    // would skip.
    const std::scoped_lock lock(_lock);
    _pending.clear();
    _outcomes = {};
}

Routine AdsManager::LoadFirstAd() {
    InitializeAds();
    while (!_service->IsInitialized()) co_await NextFrame();
    Log::Debug("AdsManager - Ads True on start");
    // OnInitializationComplete queues a load as well. Whichever comes second finds the back-off
    // running and does nothing.
    LoadAd();
}

void AdsManager::InitializeAds() {
    if (_service->IsInitialized()) return;
    // Set before the outcome is known, so a failed attempt needs no handling of its own: Update
    // tries again when this runs out.
    _initializeBackOff = kBackOffSeconds;
    _service->SetConsent("privacy", "mode", "mixed");
    _service->SetConsent("user", "nonbehavioral", "true");
    // Any family other than iOS gets the Android id.
    const bool isIPhone = Global<Device>().OperatingSystemFamily == "iOS";
    _service->Initialize(isIPhone ? _config->AdsIosGameId : _config->AdsAndroidGameId, kIsDebugBuild,
                         kLoadsPerPlacement, *this);
}

void AdsManager::LoadAd() {
    if (_loadBackOff > 0 || !_service->IsInitialized()) return;
    _loadBackOff = kBackOffSeconds;
    _service->Load(kPlacement, *this);
}

void AdsManager::Post(std::deque<Action>& queue, Action action) {
    const std::scoped_lock lock(_lock);
    queue.push_back(std::move(action));
}

// Forgets the other two, so that a service that reports twice on one video cannot pay twice.
void AdsManager::Conclude(Action Outcomes::*outcome) {
    const std::scoped_lock lock(_lock);
    // Takes one action and empties all three. If a completed video is then also reported as
    // failed, the second call queues an empty action, which Drain skips.
    _pending.push_back(std::exchange(_outcomes, {}).*outcome);
}

// An action runs outside the lock, since it may ask for the next ad.
void AdsManager::Drain(std::deque<Action>& queue) {
    while (true) {
        std::unique_lock lock(_lock);
        if (queue.empty()) return;
        // Moved out and popped before unlocking, because the action may call ShowAd, which clears
        // _pending. Whatever the action queues here runs in the same drain.
        const Action action = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        if (action) action();
    }
}

void AdsManager::OnInitializationComplete() {
    Log::Debug("The ad service has finished its initialization");
    // Queued because this may be another thread, and LoadAd uses a timer that the lock does not
    // guard.
    Post(_chores, [this] { LoadAd(); });
}

void AdsManager::OnInitializationFailed(const std::string& error, const std::string& message) {
    Log::Info("The ad service failed to initialize: {} - {}", error, message);
}

void AdsManager::OnEngineAdsAdLoaded(const std::string& placementId) {
    if (placementId != kPlacement) return;
    Log::Debug("Ads ready");
    Post(_chores, [] { AnalyticsEventSender::LogAnalyticsEvent("AdLoaded"); });
}

void AdsManager::OnEngineAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                         const std::string& message) {
    // Only logged: Update loads again once the back-off has passed.
    Log::Info("Error loading Ad Unit {}: {} - {}", placementId, error, message);
}

void AdsManager::OnEngineAdsShowFailure(const std::string& placementId, const std::string& error,
                                        const std::string& message) {
    Log::Info("Error showing Ad Unit {}: {} - {}", placementId, error, message);
    Conclude(&Outcomes::OnFail);
}

void AdsManager::OnEngineAdsShowComplete(const std::string& placementId, AdCompletionState state) {
    if (state == AdCompletionState::Completed) {
        Conclude(&Outcomes::OnSuccess);
    } else {
        // Any state other than completed or skipped counts as a failure, so the caller still gets
        // an answer.
        Conclude(state == AdCompletionState::Skipped ? &Outcomes::OnSkip : &Outcomes::OnFail);
    }
    Log::Debug("Ad Unit {} has been shown", placementId);
    Post(_chores, [this] {
        // Does nothing if the last load began under 30 seconds ago; Update then makes up for it.
        LoadAd();
        AnalyticsEventSender::LogAnalyticsEvent("AdWatched");
    });
}

}  // namespace ironwake
