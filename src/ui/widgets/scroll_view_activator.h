#pragma once

#include "engine/scene/component.h"

namespace ironwake {

class ScrollView;

// Holds its object's scroll view still while two fingers are down, so that a pinch never scrolls it.
class ScrollViewActivator final : public Component {
private:
    void Wake() override;
    void Update() override;

    Ref<ScrollView> _scrollRect;
};

}  // namespace ironwake
