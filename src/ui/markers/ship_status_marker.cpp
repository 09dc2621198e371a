/*
 * Animates one pip through flags that mark pending stages and one timer that they share. The Start
 * methods set the flags, and the owner then calls UpdateAnimate every frame. Closing fades the
 * colour and then the width; opening waits, widens and then brings in the dead colour.
 */
#include "ui/markers/ship_status_marker.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/time.h"

namespace ironwake {

REGISTER_COMPONENT(ShipStatusMarker);

void ShipStatusMarker::SetData(const ShipStatusData& data, bool setColor) {
    Data = data;
    IsActive = true;
    _Respawn = true;
    if (setColor) Image->SetColor(StatusColor());
}

Color ShipStatusMarker::StatusColor() const {
    if (Data.IsDead) return Data.IsHide ? kClear : DeadColor;
    if (Data.IsLocalPlayer) return LocalPlayerColor;
    return Data.IsAlied ? AliedColor : EnemyColor;
}

void ShipStatusMarker::Hide() {
    Image->SetColor(kClear);
}

void ShipStatusMarker::SetWidth(float width) {
    RectTransform::Of(Object()).SetWidth(width);
}

void ShipStatusMarker::StartAnimMinimize() {
    _Time = 0;
    _Minimise = _Fade = true;
    _Maximize = _Arise = false;
    IsActive = false;
}

void ShipStatusMarker::StartAnimMaximize() {
    _Time = 0;
    // The wait lasts as long as a fade, so the widening starts together with the shrinking of a
    // pip that began to close at the same moment.
    _Maximize = _Arise = _WaitFade = true;
    _Minimise = _Fade = false;
    SetWidth(0);
    Hide();
}

void ShipStatusMarker::Respawn() {
    _Time = 0;
    _Respawn = true;
    SetWidth(0);
}

void ShipStatusMarker::AnimLastShip() {
    _Fade = _Arise = true;
}

bool ShipStatusMarker::UpdateAnimate(float resizeTime, float fadeTime, float respawnTime) {
    if (_Fade && _Arise && StepColor(DeadColor, fadeTime)) _Fade = _Arise = false;

    // Taken before the steps clear their flags, so that the frame that ends a resize is reported
    // too.
    const bool resizes = !_Fade && !_WaitFade && (_Minimise || _Respawn || _Maximize);
    if (_Fade) {
        if (StepColor(kClear, fadeTime)) Finish(_Fade, _Minimise);
    } else if (_WaitFade) {
        if (Advance(fadeTime)) Finish(_WaitFade, _Maximize);
    } else if (_Minimise) {
        _Minimise = !StepWidth(0, resizeTime, resizeTime);
        ToDestroy |= !_Minimise;
    } else if (_Respawn) {
        _Respawn = !StepWidth(DEFAULT_WIDTH, respawnTime, resizeTime);
    } else if (_Maximize) {
        if (StepWidth(DEFAULT_WIDTH, resizeTime, resizeTime)) Finish(_Maximize, _Arise);
    } else if (_Arise) {
        _Arise = !StepColor(DeadColor, fadeTime);
    }
    return resizes;
}

bool ShipStatusMarker::Advance(float duration) {
    // The time is tested before it is advanced: with a duration of 1 and frames of 0.5, the third
    // call is the last.
    const bool isOver = _Time >= duration;
    _Time += Time::Delta();
    return isOver;
}

bool ShipStatusMarker::StepColor(Color target, float duration) {
    // It blends from the current colour, not the first one, so the steps compound; the last sets
    // the target exactly.
    Image->SetColor(_Time >= duration ? target : Lerp(Image->GetColor(), target, _Time / duration));
    return Advance(duration);
}

bool ShipStatusMarker::StepWidth(float target, float pace, float duration) {
    const float width = RectTransform::Of(Object()).Size().x;
    // The pace sets the speed and the duration the end. With a pace of 0.5 and a duration of 1,
    // the width is reached halfway; with a pace of 2 it jumps to the target at 1.
    SetWidth(_Time >= std::min(pace, duration) ? target : Lerp(width, target, _Time / pace));
    return Advance(duration);
}

void ShipStatusMarker::Finish(bool& stage, bool hasSequel) {
    stage = false;
    if (hasSequel) _Time = 0;
}

}  // namespace ironwake
