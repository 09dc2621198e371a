/*
 * Adds up frame time and destroys the object once the sum exceeds `DestroyTime`.
 */
#include "battle/stage/destroy_object_after_time.h"

#include "engine/assets/component_type.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(DestroyObjectAfterTime);

void DestroyObjectAfterTime::Update() {
    _timer += Time::Delta();
    if (_timer > DestroyTime) Object().Destroy();
}

}  // namespace ironwake
