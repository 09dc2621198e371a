/*
 * Switches on the first `level` objects of a list and the others off.
 */
#include "screens/map/capture_stars.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(CaptureStars);

void CaptureStars::Show(int level) {
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(i < level);
}

}  // namespace ironwake
