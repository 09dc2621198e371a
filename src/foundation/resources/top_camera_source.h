#pragma once

#include "engine/scene/ref.h"

namespace ironwake {

class Camera;

// The camera stack, as far as this layer needs to know it: the camera that sees now, or none.
class ITopCameraSource {
public:
    virtual ~ITopCameraSource() = default;
    virtual Ref<Camera> TopCamera() const = 0;
};

}  // namespace ironwake
