#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

// A point's capture level, as so many lit stars in a row.
class CaptureStars final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("stars", self._stars); }

    void Show(int level);

private:
    std::vector<Ref<SceneObject>> _stars;
};

}  // namespace ironwake
