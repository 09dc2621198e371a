#include "screens/upgrades/temporary_product_widget.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/math/random.h"
#include "foundation/core/format/big_value_helper.h"

namespace ironwake {
namespace {

// Neither the count nor the price of a product exists yet; both are drawn below this.
constexpr int kMadeUpLimit = 100;

}  // namespace

REGISTER_COMPONENT(TemporaryProductWidget);

void TemporaryProductWidget::Initialize(std::string productId) {
    _productId = std::move(productId);
    _title->SetText(_productId);
    _description->SetText("description: " + _productId);
    _counter->SetText("x" + std::to_string(Random::Range(0, kMadeUpLimit)));
    _btnText->SetText(BigValueHelper::Format(BigInteger(Random::Range(0, kMadeUpLimit))));
}

}  // namespace ironwake
