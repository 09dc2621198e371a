/*
 * Builds materials from JSON and keeps their shader and keywords. `ReadMaterial` serves both whole
 * files, through `Load`, and materials described in place, through `ReadField`. Members that start
 * with an underscore become property values, and the rest are settings of the material itself.
 */
#include "engine/render/materials/material.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/field_reader.h"
#include "engine/render/gpu/texture.h"
#include "serialization/json.h"

namespace ironwake {
namespace {

template <class T>
T Read(const FieldSource& source) {
    T value{};
    ReadField(source, value);
    return value;
}

// The form of the value decides its type: text with a leading '#' is a color, other text is the
// path of a texture, and anything else is read as numbers.
void ReadProperty(const FieldSource& source, const std::string& name, Material& material) {
    if (!source.IsText()) {
        material.SetFloatArray(name, Read<std::vector<float>>(source));
    } else if (source.Text().starts_with('#')) {
        material.SetColor(name, Read<Color>(source));
    } else {
        material.SetTexture(name, Resources::Require<Texture>(source.Text()));
    }
}

std::shared_ptr<Material> ReadMaterial(const FieldSource& source) {
    // Looked up ahead of the other members, because a material cannot be constructed without its
    // shader.
    const Json* shader = source.Value().Find("shader");
    if (!shader) source.Fail("a material needs a \"shader\"");

    const auto material = std::make_shared<Material>(Shader::Find(shader->AsString()));
    source.ForEachMember([&](const std::string& name, const FieldSource& member) {
        if (name.starts_with('_')) {
            ReadProperty(member, name, *material);
        } else if (name == "keywords") {
            for (const FieldSource& keyword : member.Items()) material->EnableKeyword(keyword.Text());
        } else if (name == "queue") {
            ReadField(member, material->QueueOverride);
        } else {
            // The shader has been dealt with above; any other name is reported back as not
            // accepted.
            return name == "shader";
        }
        return true;
    });
    return material;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
    Name = _shader->Name();
}

std::shared_ptr<Material> Material::Load(const std::string& path) {
    std::shared_ptr<Material> material;
    ReadDataFile(path, [&](const FieldSource& source) { material = ReadMaterial(source); });
    // "Ship/Hull" becomes "Hull". Without a slash, `rfind` gives `npos`, which wraps to 0 when 1
    // is added, and the whole path is kept.
    if (material) material->Name = path.substr(path.rfind('/') + 1);
    return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("A material needs a shader");
    _shader = std::move(shader);
    // Points into the shader, which `_shader` keeps alive, so the two must change together.
    _fallback = &_shader->Defaults();
}

void Material::EnableKeyword(const std::string& keyword) {
    // Inserting at the lower bound keeps the list sorted, as the binary search requires, and the
    // check keeps out duplicates.
    if (!IsKeywordEnabled(keyword)) _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::ranges::binary_search(_keywords, keyword);
}

// Null clears the material, a path yields the shared loaded one, and an object makes a new one
// named after its shader.
void ReadField(const FieldSource& source, std::shared_ptr<Material>& material) {
    if (source.IsNull()) return material.reset();
    material = source.IsText() ? Resources::Require<Material>(source.Text()) : ReadMaterial(source);
}

}  // namespace ironwake
