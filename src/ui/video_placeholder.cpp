/*
 * Answers rewarded-video calls locally. Initialization and loading report success to the listener
 * before they return. Show opens a dialog and starts its timed progress bar, and either button
 * then leads through End, which closes the dialog and passes on the result.
 */
#include "ui/video_placeholder.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/scene/time.h"
#include "ui/library/gui.h"

namespace ironwake {

REGISTER_COMPONENT(VideoPlaceholder);

void VideoPlaceholder::Play(std::function<void(AdCompletionState)> onEnded) {
    _onEnded = std::move(onEnded);
    StartRoutine(Run());
}

Routine VideoPlaceholder::Run() {
    _finishButton->Interactable = false;
    // Unscaled time keeps the bar running while game time stands still. With 3 seconds, an elapsed
    // 1.5 fills half. A length of zero or less skips the loop, and the division with it.
    for (float elapsed = 0; elapsed < _seconds; elapsed += Time::UnscaledDelta()) {
        _progress->SetFillAmount(elapsed / _seconds);
        co_await NextFrame();
    }
    _progress->SetFillAmount(1);
    _finishButton->Interactable = true;
}

// Two fingers can press both buttons in one frame, and only the first counts.
void VideoPlaceholder::End(AdCompletionState state) {
    // The callback moves to a local first, so a second End reports nothing, and the call after the
    // close needs no member.
    const auto onEnded = std::exchange(_onEnded, nullptr);
    _gui->Close(Object());
    if (onEnded) onEnded(state);
}

void PlaceholderVideoService::Initialize(const std::string&, bool, bool, IRewardedVideoListener& listener) {
    // Set before the callback, so a listener that asks IsReady inside it gets true.
    _isInitialized = true;
    listener.OnInitializationComplete();
}

void PlaceholderVideoService::Load(const std::string& placementId, IRewardedVideoListener& listener) {
    listener.OnEngineAdsAdLoaded(placementId);
}

void PlaceholderVideoService::Show(const std::string& placementId, IRewardedVideoListener& listener) {
    const Ref<VideoPlaceholder> video = _gui->Show<VideoPlaceholder>(GuiScreenType::Dialog);
    if (!video) return listener.OnEngineAdsShowFailure(placementId, "INTERNAL_ERROR", "The screen is missing");

    listener.OnEngineAdsShowStart(placementId);
    // The start is reported before Play, so no completion can precede it. The listener is captured
    // by reference and must outlive the dialog.
    video->Play(
        [placementId, &listener](AdCompletionState end) { listener.OnEngineAdsShowComplete(placementId, end); });
}

}  // namespace ironwake
