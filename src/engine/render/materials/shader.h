#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gpu/render_state.h"
#include "engine/render/materials/property_block.h"

namespace ironwake {

class ShaderProgram;

// Lower queues are drawn first. From `kTransparent` on, things are drawn from far to near.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kTransparent = 3000;
}  // namespace RenderQueue

// A program for the graphics card, with the state it draws in and its properties' defaults: one file under
// assets/Shaders, whose form docs/rendering.md gives. Each set of keywords is compiled when it is first drawn.
class Shader {
public:
    // Throws when the source, or something it includes, is missing or malformed.
    Shader(std::string name, std::string_view source);
    ~Shader();

    // "Ship/Body" is assets/Shaders/Ship/Body.glsl. Throws, naming the shader, when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Values for every shader whose material does not set them.
    static PropertyBlock& Globals();

    const std::string& Name() const { return _name; }
    const RenderState& State() const { return _state; }
    int Queue() const { return _queue; }
    const PropertyBlock& Defaults() const { return _defaults; }

    // Needs the graphics context. A variant that does not compile is logged once and stays null.
    ShaderProgram* Program(const std::vector<std::string>& keywords, int pass, bool isSkinned);

private:
    struct Variant;

    void ReadSource(const std::string& file, std::string_view source);
    std::string ReadLine(const std::string& line);
    void ReadPragma(const std::string& setting, const std::string& value);
    void ReadDefault(const std::string& name, const std::string& value);
    void Compile(Variant& variant) const;

    std::string _name;
    std::string _code;
    // This shader and its includes, in the order of the numbers by which the compiler knows them.
    std::vector<std::string> _files;
    RenderState _state;
    int _queue = RenderQueue::kOpaque;
    PropertyBlock _defaults;
    std::vector<Variant> _variants;
};

}  // namespace ironwake
