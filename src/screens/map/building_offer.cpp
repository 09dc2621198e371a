/*
 * Fills one row with a price or a built mark, and colours the button by whether the price can be
 * paid. Show stores the price because the same check runs again on each Material change.
 */
#include "screens/map/building_offer.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "shared_logic/modules/money_module.h"

namespace ironwake {

REGISTER_COMPONENT(BuildingOffer);

void BuildingOffer::OnEnable() {
    // Before the first Show, a change is checked against a price of 0.
    WhileEnabled(_money->OnMaterialChanged, &BuildingOffer::ShowAffordability);
}

void BuildingOffer::Show(int32_t price, bool isBuilt) {
    _price = price;
    _builtMark->SetActive(isBuilt);
    _buildBtn->SetActive(!isBuilt);
    _priceTxt->SetText(std::to_string(price));
    ShowAffordability();
}

void BuildingOffer::ShowAffordability() {
    _bgBtnImg->SetColor(_money->EnoughMoney(CurrencyType::Material, _price) ? _activeClr : _inactiveClr);
}

}  // namespace ironwake
