/*
 * Keeps a graphic's mesh up to date and runs its fades. Repaint compares the circumstances of the
 * last painting with the present ones and paints again when they differ. A fade changes the tint
 * in them, and so leads to a repaint by itself.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/canvas/drawing/atlas.h"
#include "engine/scene/time.h"

namespace ironwake {

void Graphic::SetFade(float alpha) {
    _fading.Stop();
    _fade = alpha;
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    if (!Object().IsActiveInHierarchy()) return SetFade(alpha);
    _fading.Stop();
    _fading = StartRoutine(FadeTo(alpha, seconds, ignoreTimeScale));
}

Routine Graphic::FadeTo(float alpha, float seconds, bool ignoreTimeScale) {
    const float start = _fade;
    // With zero seconds the loop is skipped, so nothing is divided by zero and the fade jumps to
    // its end.
    for (float elapsed = 0; elapsed < seconds; elapsed += ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()) {
        _fade = Lerp(start, alpha, elapsed / seconds);
        co_await NextFrame();
    }
    _fade = alpha;
}

bool Graphic::Repaint(PaintContext context, Atlas& atlas) {
    context.Tint.A *= _fade;
    const Circumstances now{context, Frame().PlacedRect(), _color, atlas.Generation()};
    const bool isSeen = context.Tint.A * _color.A > 0;
    if (_paintedFor == now && !(isSeen && HasChangedUnannounced())) return false;

    _paintedFor = now;
    Painter painter(context, atlas, _mesh);
    // An unseen graphic still gets a Painter, whose constructor empties the mesh, so nothing old
    // stays on the screen.
    if (isSeen) Paint(painter, now.Bounds);
    return true;
}

}  // namespace ironwake
