#pragma once

#include "ui/library/canvas_group_fader.h"

namespace ironwake {

class BlurEffect;

// A pop-up background that blurs the picture of its canvas's camera, instead of dimming it.
class PopUpBackgroundAnim final : public CanvasGroupFader {
public:
    static void Fields(auto& self, auto&& field) {
        CanvasGroupFader::Fields(self, field);
        field("blurCoeff", self._blurCoeff);
    }

    void SetPopupBackgroundState(bool isShown) override;
    float CurrentAlpha() const override { return _currentValue; }
    void SetCurrentAlpha(float alpha) override;

private:
    void Start() override;

    float _blurCoeff = 4;
    Ref<BlurEffect> _blur;
    float _currentValue = 0;
};

}  // namespace ironwake
