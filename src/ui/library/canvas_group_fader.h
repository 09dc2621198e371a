#pragma once

#include "engine/scene/component.h"

namespace ironwake {

class CanvasGroup;

// Fades a canvas group in or out, and deactivates its object once that is gone: the dim behind dialogs.
class CanvasGroupFader : public Component {
public:
    CanvasGroupFader() = default;

    // Fades that group in unscaled time.
    explicit CanvasGroupFader(Ref<CanvasGroup> group) : _canvasGroup(group), _useUnscaledDeltaTime(true) {}

    static void Fields(auto& self, auto&& field) {
        field("canvasGroup", self._canvasGroup);
        field("smoothTime", self._smoothTime);
        field("useUnscaledDeltaTime", self._useUnscaledDeltaTime);
    }

    void SetActive(bool active);
    void SetActiveNow(bool active);

    virtual void SetPopupBackgroundState(bool isShown) { Object().SetActive(isShown); }
    virtual float CurrentAlpha() const;
    virtual void SetCurrentAlpha(float alpha);

private:
    void Update() override;
    void SetTarget(bool active);

    Ref<CanvasGroup> _canvasGroup;
    // Seconds for a whole fade.
    float _smoothTime = 1;
    bool _useUnscaledDeltaTime = false;
    float _targetAlpha = 0;
};

}  // namespace ironwake
