#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Canvas;
class UIManager;

// Takes the HUD out of the picture while a full screen is open. Its pieces keep running.
class BattleUIParent final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("battleUiCanvas", self._battleUiCanvas); }

private:
    void LateUpdate() override;

    Ref<Canvas> _battleUiCanvas;
    Injected<UIManager> _uiManager;
};

}  // namespace ironwake
