#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/materials/shader.h"

namespace ironwake {

struct FieldSource;

// How a surface looks: a shader with values for its properties. A property that the material leaves out reads as
// the shader's default. A loaded material is shared by all who use it: change a `Copy()`.
class Material : public PropertyBlock {
public:
    explicit Material(std::shared_ptr<Shader> shader);

    // For `Resources::Load`: a JSON file, whose form docs/rendering.md gives.
    static std::shared_ptr<Material> Load(const std::string& path);

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    // The values that have been set are kept.
    void SetShader(std::shared_ptr<Shader> shader);

    // An enabled keyword is defined for the shader's preprocessor.
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword) { std::erase(_keywords, keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& Keywords() const { return _keywords; }

    int Queue() const { return QueueOverride.value_or(_shader->Queue()); }

    std::string Name;
    std::optional<int> QueueOverride;

private:
    std::shared_ptr<Shader> _shader;
    // Sorted, so that equal sets share a compiled variant.
    std::vector<std::string> _keywords;
};

// A template names a material by its path, or describes one in place.
void ReadField(const FieldSource& source, std::shared_ptr<Material>& material);

}  // namespace ironwake
