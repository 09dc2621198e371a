#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class Label;
class TemporaryUpgradesModule;

// A row that would sell a bundle of temporary upgrades. No screen offers such bundles yet: the row shows the
// product's id with a made-up count and price, and its button sells nothing.
class TemporaryProductWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("title", self._title);
        field("description", self._description);
        field("counter", self._counter);
        field("purchaseBtn", self._purchaseBtn);
        field("btnText", self._btnText);
    }

    void Initialize(std::string productId);
    const std::string& ProductId() const { return _productId; }

private:
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _counter;
    Ref<Button> _purchaseBtn;
    Ref<Label> _btnText;

    Injected<TemporaryUpgradesModule> _upgradesModule;
    std::string _productId;
};

}  // namespace ironwake
