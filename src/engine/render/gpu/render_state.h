#pragma once

namespace ironwake {

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Off, Back, Front };

// How a shader's output meets what has been drawn already.
struct RenderState {
    BlendMode Blend = BlendMode::Off;
    CullMode Cull = CullMode::Back;
    bool DepthTest = true;
    bool DepthWrite = true;

    bool operator==(const RenderState&) const = default;
};

}  // namespace ironwake
