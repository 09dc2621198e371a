#pragma once

#include "base/guid.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "ui/markers/ship_type.h"

namespace ironwake {

class Image;

struct ShipStatusData {
    Guid PlayerId;
    ironwake::ShipType ShipType = ironwake::ShipType::Destroyer;
    bool IsDead = false;
    bool IsLocalPlayer = false;
    bool IsAlied = false;
    int32_t SortPos = 0;
    bool IsHide = false;
};

// One ship's pip in a row that counts a fleet: it fades and closes up when the ship is lost, and opens again where
// the wrecks are kept. Whoever owns the row steps the animation. The battle has no such row.
class ShipStatusMarker final : public Component {
public:
    static constexpr float DEFAULT_WIDTH = 22;

    ShipStatusData Data;

    // Set once it has closed up.
    bool ToDestroy = false;
    bool IsActive = true;

    static void Fields(auto& self, auto&& field) {
        field("image", self.Image);
        field("localPlayerColor", self.LocalPlayerColor);
        field("deadColor", self.DeadColor);
        field("aliedColor", self.AliedColor);
        field("enemyColor", self.EnemyColor);
    }

    void SetData(const ShipStatusData& data, bool setColor);
    void Hide();
    void ResetWidth() { SetWidth(DEFAULT_WIDTH); }
    void SetWidth(float width);

    void StartAnimMinimize();
    void StartAnimMaximize();
    void Respawn();
    void AnimLastShip();

    // One frame. True when the width has changed, so that the row must be laid out again.
    bool UpdateAnimate(float resizeTime, float fadeTime, float respawnTime);

private:
    Color StatusColor() const;

    // Each takes one frame's step, and says whether that was the last.
    bool Advance(float duration);
    bool StepColor(Color target, float duration);
    bool StepWidth(float target, float pace, float duration);

    // Ends a stage. The timer starts over when another follows.
    void Finish(bool& stage, bool hasSequel);

    Ref<ironwake::Image> Image;
    Color LocalPlayerColor;
    Color DeadColor;
    Color AliedColor;
    Color EnemyColor;

    bool _Minimise = false;
    bool _Maximize = false;
    bool _Fade = false;
    bool _Arise = false;
    bool _WaitFade = false;
    bool _Respawn = false;
    float _Time = 0;
};

}  // namespace ironwake
