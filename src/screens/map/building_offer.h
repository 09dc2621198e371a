#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Image;
class Label;
class MoneyModule;

// One row of the building panel: a price, dull while the player is short of Material, or the mark of a building that
// already stands. A dull price can still be pressed, for the offer to make up the rest. It brightens as soon as the
// Material comes, from the map's harvest say, with the panel still open.
class BuildingOffer final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("buildBtn", self._buildBtn);
        field("priceTxt", self._priceTxt);
        field("bgBtnImg", self._bgBtnImg);
        field("builtMark", self._builtMark);
        field("activeClr", self._activeClr);
        field("inactiveClr", self._inactiveClr);
    }

    void Show(int32_t price, bool isBuilt);

private:
    void OnEnable() override;
    void ShowAffordability();

    Ref<SceneObject> _buildBtn;
    Ref<Label> _priceTxt;
    Ref<Image> _bgBtnImg;
    Ref<SceneObject> _builtMark;
    Color _activeClr = kWhite;
    Color _inactiveClr = kWhite;
    int32_t _price = 0;
    Injected<MoneyModule> _money;
};

}  // namespace ironwake
