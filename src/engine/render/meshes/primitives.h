#pragma once

#include <memory>

#include "engine/render/meshes/mesh.h"

namespace ironwake {

// White, textured shapes one unit across and centred on the origin. A quad faces -z and a plane +y; a dome is the
// upper half of the sphere, with its texture laid on from above.
enum class Primitive { Quad, Plane, Cube, Sphere, Dome };

std::shared_ptr<Mesh> MakePrimitive(Primitive shape);

}  // namespace ironwake
