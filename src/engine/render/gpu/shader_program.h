#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gpu/gpu_object.h"
#include "engine/render/materials/property_block.h"

namespace ironwake {

// One variant of a shader, compiled and linked.
class ShaderProgram {
public:
    struct Uniform {
        // Passes the numbers on unless the program has them already. Missing ones count as zero.
        void Send(std::span<const float> numbers);

        ShaderProperty Property;
        int Location = 0;
        unsigned Type = 0;
        int ArrayLength = 1;
        std::optional<int> TextureUnit{};
        std::vector<float> Sent{};
    };

    // Both stages come from one source, with VERTEX or FRAGMENT defined. Throws with the compiler's messages.
    explicit ShaderProgram(const std::string& source);

    bool IsAlive() const { return static_cast<bool>(_program); }
    uint64_t Serial() const { return _program.Serial(); }
    void Use();

    std::vector<Uniform> Uniforms;

private:
    void AttachStage(unsigned stage, const std::string& source);
    void Link();
    void ListUniforms();

    GpuObject _program{GpuObject::Kind::Program};
    bool _hasTextureUnits = false;
};

}  // namespace ironwake
