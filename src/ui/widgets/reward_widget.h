#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Image;
class Label;
class Sprite;
class SpritesDatabase;
struct RewardDef;

// One row of a list of rewards: an icon and what it is.
class RewardWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("rewardIcon", self._rewardIcon);
        field("rewardDescription", self._rewardDescription);
    }

    void SetReward(const RewardDef& def);

    // The description is a key, or a finished text.
    void SetReward(const std::string& spriteName, std::string_view rewardDesc);
    void SetReward(std::shared_ptr<Sprite> sprite, std::string_view rewardDesc);

private:
    Ref<Image> _rewardIcon;
    Ref<Label> _rewardDescription;
    Injected<SpritesDatabase> _spriteDatabase;
};

}  // namespace ironwake
