#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ironwake {

class Button;
class Image;
class Label;

// A row of a store that sells things once and lets the player use one of them at a time: ships, or captains.
// It has a button with the price until the thing is owned, and from then on one that puts it to use.
class StoreRow : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("caption", self._caption);
        field("description", self._description);
        field("picture", self._picture);
        field("hightlighter", self._hightlighter);
        field("purchaseBtn", self._purchaseBtn);
        field("purchaseBtnText", self._purchaseBtnText);
        field("equipBtn", self._equipBtn);
        field("equipBtntext", self._equipBtntext);
        field("widgetButton", self._widgetButton);
    }

protected:
    // Where the player stands with the row's thing. The texts are keys.
    struct Standing {
        std::string_view Name;
        std::string_view Description;
        int32_t Cost = 0;
        bool IsAffordable = false;
        bool IsOwned = false;
        bool IsInUse = false;
        std::string_view UseCaption;
        std::string_view InUseCaption;
    };

    void OnEnable() override;
    void Show(const Standing& standing);
    Image& Picture() const { return *_picture; }

private:
    virtual void UpdateState() = 0;
    virtual void OnPurchasePressed() = 0;
    virtual void OnEquipPressed() = 0;
    virtual void OnWidgetBtnPressed() = 0;

    Ref<Label> _caption;
    Ref<Label> _description;
    Ref<Image> _picture;
    // Marks the thing in use.
    Ref<SceneObject> _hightlighter;
    Ref<Button> _purchaseBtn;
    Ref<Label> _purchaseBtnText;
    Ref<Button> _equipBtn;
    Ref<Label> _equipBtntext;
    Ref<Button> _widgetButton;
};

}  // namespace ironwake
