/*
 * Stores uniform values in a flat list with at most one entry per property. The numeric setters
 * all end in `SetFloatArray`, so vectors and matrices are kept as plain floats. Getters search
 * this block first and then its fallback, and turn what they find back into the type asked for.
 */
#include "engine/render/materials/property_block.h"

#include <algorithm>
#include <map>

namespace ironwake {
namespace {

// Relies on the types being packed floats: one `Vec4` gives 4 numbers and one `Mat4` gives 16.
template <class T>
std::span<const float> AsFloats(std::span<const T> values) {
    return {reinterpret_cast<const float*>(values.data()), values.size_bytes() / sizeof(float)};
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    // Not a `Global`: constants hold these numbers for the life of the process.
    static std::map<std::string, int, std::less<>> ids;
    auto known = ids.find(name);
    // A new name gets the count of names before it, so ids run 0, 1, 2 and do not meet the -1 of a
    // default-constructed property.
    if (known == ids.end()) known = ids.emplace(name, static_cast<int>(ids.size())).first;
    _id = known->second;
}

void PropertyBlock::SetFloat(ShaderProperty property, float value) {
    SetFloatArray(property, {&value, 1});
}

void PropertyBlock::SetVector(ShaderProperty property, Vec4 value) {
    SetVectorArray(property, {&value, 1});
}

void PropertyBlock::SetMatrix(ShaderProperty property, const Mat4& value) {
    SetMatrixArray(property, {&value, 1});
}

void PropertyBlock::SetFloatArray(ShaderProperty property, std::span<const float> values) {
    // Replaces the former numbers entirely, so a shorter array leaves no old tail. An image in the
    // same slot stays.
    Slot(property).Numbers.assign(values.begin(), values.end());
}

void PropertyBlock::SetVectorArray(ShaderProperty property, std::span<const Vec4> values) {
    SetFloatArray(property, AsFloats(values));
}

void PropertyBlock::SetMatrixArray(ShaderProperty property, std::span<const Mat4> values) {
    SetFloatArray(property, AsFloats(values));
}

void PropertyBlock::SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture) {
    Slot(property).Image = std::move(texture);
}

Vec4 PropertyBlock::GetVector(ShaderProperty property) const {
    Vec4 vector(0);
    if (const PropertyValue* value = FindOrFallBack(property)) {
        // Copies at most four numbers and leaves the rest zero: a stored 2.5 reads as (2.5, 0, 0,
        // 0).
        const int count = std::min(static_cast<int>(value->Numbers.size()), Vec4::length());
        for (int i = 0; i < count; ++i) vector[i] = value->Numbers[i];
    }
    return vector;
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(ShaderProperty property) const {
    const PropertyValue* value = FindOrFallBack(property);
    return value ? value->Image : nullptr;
}

// The pointer goes stale when a later set adds a property, since the list may then move in memory.
const PropertyValue* PropertyBlock::Find(ShaderProperty property) const {
    for (const PropertyValue& value : _values) {
        if (value.Property == property) return &value;
    }
    return nullptr;
}

const PropertyValue* PropertyBlock::FindOrFallBack(ShaderProperty property) const {
    const PropertyValue* value = Find(property);
    // Goes one step only: the fallback's own fallback is not asked. An entry in this block hides
    // the fallback's whole entry, numbers and image alike.
    return value || !_fallback ? value : _fallback->Find(property);
}

PropertyValue& PropertyBlock::Slot(ShaderProperty property) {
    for (PropertyValue& value : _values) {
        if (value.Property == property) return value;
    }
    return _values.emplace_back(PropertyValue{property});
}

}  // namespace ironwake
