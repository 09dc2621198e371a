#pragma once

#include <functional>

#include "engine/platform/rewarded_video.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class Gui;
class Image;

// Stands where a rewarded video would play, and says so. It can be skipped at any time, and finished once its few
// seconds have run.
class VideoPlaceholder final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("seconds", self._seconds);
        field("progress", self._progress);
        field("finishButton", self._finishButton);
    }

    static void Actions(auto&& action) {
        action("Finish", &VideoPlaceholder::Finish);
        action("Skip", &VideoPlaceholder::Skip);
    }

    void Play(std::function<void(AdCompletionState)> onEnded);

private:
    Routine Run();
    void Finish() { End(AdCompletionState::Completed); }
    void Skip() { End(AdCompletionState::Skipped); }
    void End(AdCompletionState state);

    float _seconds = 3;
    Ref<Image> _progress;
    Ref<Button> _finishButton;
    Injected<Gui> _gui;
    std::function<void(AdCompletionState)> _onEnded;
};

// The ad service of a desktop: it needs no network, is always ready, and shows the placeholder.
class PlaceholderVideoService final : public IRewardedVideoService {
public:
    void SetConsent(const std::string&, const std::string&, const std::string&) override {}
    void Initialize(const std::string& gameId, bool testMode, bool perPlacementLoad,
                    IRewardedVideoListener& listener) override;
    bool IsInitialized() const override { return _isInitialized; }
    void Load(const std::string& placementId, IRewardedVideoListener& listener) override;
    bool IsReady(const std::string&) const override { return _isInitialized; }
    void Show(const std::string& placementId, IRewardedVideoListener& listener) override;

private:
    LazyDependency<Gui> _gui;
    bool _isInitialized = false;
};

}  // namespace ironwake
