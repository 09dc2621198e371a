#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

// A photo booth for icons: it shows its models to the main camera one at a time, and saves each picture in the
// data folder under the model's name.
class SaveItemIconToPNG final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("models", self._models);
        field("width", self._width);
        field("height", self._height);
    }

    static void RenderIconToPng(int width, int height, const std::string& modelName);
    static std::string IconPath(const std::string& modelName);

private:
    void Start() override;
    Routine PhotographModels();

    std::vector<Ref<SceneObject>> _models;
    int _width = 512;
    int _height = 400;
};

}  // namespace ironwake
