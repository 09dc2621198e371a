#pragma once

namespace ironwake {

enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Off, Back, Front };
// `Mark` flags the pixels drawn and leaves their colour; the other two draw only on, or only off, flagged pixels.
// Only the screen has a stencil.
enum class StencilMode { Off, Mark, Inside, Outside };

// How a shader's output meets what has been drawn already.
struct RenderState {
    BlendMode Blend = BlendMode::Off;
    CullMode Cull = CullMode::Back;
    StencilMode Stencil = StencilMode::Off;
    bool DepthTest = true;
    bool DepthWrite = true;

    bool operator==(const RenderState&) const = default;
};

}  // namespace ironwake
