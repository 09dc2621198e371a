/*
 * Writes a count into the badge and shows both parts for any nonzero value, even a negative one.
 */
#include "ui/widgets/count_indicator.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(CountIndicator);

void CountIndicator::SetValue(int count) {
    _back->Object().SetActive(count != 0);
    _counter->Object().SetActive(count != 0);
    _counter->SetText(std::to_string(count));
}

}  // namespace ironwake
