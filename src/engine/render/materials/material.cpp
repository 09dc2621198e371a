#include "engine/render/materials/material.h"

#include <algorithm>
#include <stdexcept>

namespace ironwake {

Material::Material(std::shared_ptr<Shader> shader) {
    SetShader(std::move(shader));
    Name = _shader->Name();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw std::invalid_argument("A material needs a shader");
    _shader = std::move(shader);
    _fallback = &_shader->Defaults();
}

void Material::EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword)) _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::ranges::binary_search(_keywords, keyword);
}

}  // namespace ironwake
