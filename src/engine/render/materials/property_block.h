#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace ironwake {

class Texture;

// The name of a shader uniform, reduced to a number. Names convert implicitly; keep one for a value set every frame.
class ShaderProperty {
public:
    ShaderProperty() = default;
    ShaderProperty(std::string_view name);
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}

    bool operator==(const ShaderProperty&) const = default;

private:
    int _id = -1;
};

struct PropertyValue {
    ShaderProperty Property;
    std::vector<float> Numbers;
    std::shared_ptr<Texture> Image;
};

// Values for shader uniforms, by name. What has not been set reads as zero, or as no texture.
class PropertyBlock {
public:
    void SetInt(ShaderProperty property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetFloat(ShaderProperty property, float value);
    void SetVector(ShaderProperty property, Vec4 value);
    void SetColor(ShaderProperty property, Color value) { SetVector(property, ToVec4(value)); }
    void SetMatrix(ShaderProperty property, const Mat4& value);
    void SetFloatArray(ShaderProperty property, std::span<const float> values);
    void SetVectorArray(ShaderProperty property, std::span<const Vec4> values);
    void SetMatrixArray(ShaderProperty property, std::span<const Mat4> values);
    void SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture);

    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    Vec4 GetVector(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const { return ToColor(GetVector(property)); }
    std::shared_ptr<Texture> GetTexture(ShaderProperty property) const;

    // Only what was set on this very block.
    const PropertyValue* Find(ShaderProperty property) const;

protected:
    // Where the getters look next.
    const PropertyBlock* _fallback = nullptr;

private:
    const PropertyValue* FindOrFallBack(ShaderProperty property) const;
    PropertyValue& Slot(ShaderProperty property);

    std::vector<PropertyValue> _values;
};

}  // namespace ironwake
