/*
 * Wires the three buttons of a row to the handlers of the derived class and draws the row from a
 * Standing.
 */
#include "screens/shop/store_row.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/localization/localized_string.h"

namespace ironwake {

void StoreRow::OnEnable() {
    WhileEnabled(_equipBtn->OnClick, &StoreRow::OnEquipPressed);
    WhileEnabled(_purchaseBtn->OnClick, &StoreRow::OnPurchasePressed);
    WhileEnabled(_widgetButton->OnClick, &StoreRow::OnWidgetBtnPressed);
    UpdateState();
}

// Ownership decides which of the two buttons is visible, so they are never shown together. A thing
// owned and in use keeps its second button, greyed out and with InUseCaption; one owned but idle
// can be pressed and reads UseCaption.
void StoreRow::Show(const Standing& standing) {
    using LocalizedString::GetValue;
    _caption->SetText(GetValue(standing.Name));
    _description->SetText(GetValue(standing.Description));
    _hightlighter->SetActive(standing.IsInUse);

    _purchaseBtn->Object().SetActive(!standing.IsOwned);
    _purchaseBtn->Interactable = standing.IsAffordable;
    _purchaseBtnText->SetText(BigValueHelper::Format(BigInteger(standing.Cost)));

    _equipBtn->Object().SetActive(standing.IsOwned);
    _equipBtn->Interactable = !standing.IsInUse;
    _equipBtntext->SetText(GetValue(standing.IsInUse ? standing.InUseCaption : standing.UseCaption));
}

}  // namespace ironwake
