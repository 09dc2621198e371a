#pragma once

#include <span>

#include "engine/render/meshes/mesh.h"
#include "engine/render/particles/particle.h"
#include "engine/render/particles/particle_settings.h"

namespace ironwake {

// Where particles are seen from. As it starts out, it looks squarely at a flat canvas.
struct ParticleViewpoint {
    Vec3 Position{0, 0, -1e6f};
    Vec3 Right = kRight;
    Vec3 Up = kUp;
};

// Adds a textured, coloured quad for each particle, oldest first.
void AppendParticleQuads(MeshBuilder& builder, std::span<const Particle> particles, const ParticleLook& look,
                         const Mat4& toWorld, const ParticleViewpoint& viewpoint = {});

// The farthest that any of those quads can extend from its particle.
float ParticleReach(std::span<const Particle> particles, const ParticleLook& look);

}  // namespace ironwake
