/*
 * Plays a material animation on each of a list of graphics, with one routine per row. DoAnimations
 * starts the routines, AnimateRow moves a shader value along the curve, and FinishRow counts a row
 * off, whether it ran to its end or was cut short by WindowOnOnHide. Two counters must stay in
 * step: the component's own count of unfinished rows, and a global count of components that have
 * such rows, which limits how many play at once.
 */
#include "presentation/rendering/shader_value_interpolator.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"
#include "engine/render/materials/material.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

constexpr float kWaitBetweenRows = 0.02f;
constexpr float kFullIntensityFontSize = 32;

struct RunningAnimations {
    int Count = 0;
};

bool IsSpared(const SceneObject& object) {
    return object.Name.find("BG") != std::string::npos || object.Tag == "UIWithoutGlitch";
}

}  // namespace

REGISTER_COMPONENT(ShaderValueInterpolator);

int ShaderValueInterpolator::CurrInterpolations() {
    return Global<RunningAnimations>().Count;
}

void ShaderValueInterpolator::DoAnimations() {
    // The limit is tested before the restart below, so with three components running, a call on
    // one of them changes nothing either.
    if (CurrInterpolations() >= MAX_INTERPOLATIONS) return;
    if (researchOnStartAnim) Log::Warning("researchOnStartAnim was removed source: {}", Object().Name);
    if (!Object().IsActiveInHierarchy()) return;

    if (currlocalInterpolations > 0) WindowOnOnHide();
    for (GraphicRow& row : std::span(graphics).first(std::min(graphics.size(), kMaxRows))) {
        if (!row.graphic) continue;
        row.waitTime = std::min(row.waitTime, 1.0f);
        // Only the first row takes a place in the global count, and FinishRow gives it back with
        // the last one.
        if (currlocalInterpolations++ == 0) ++Global<RunningAnimations>().Count;
        StartRoutine(AnimateRow(row));
    }
    onAnimate.Raise();
}

void ShaderValueInterpolator::WindowOnOnHide() {
    // A stopped routine never reaches its own FinishRow, so the loop below counts its row off
    // instead.
    StopAllRoutines();
    while (currlocalInterpolations > 0) FinishRow();
    for (const GraphicRow& row : graphics) {
        if (row.graphic) row.graphic->SetMaterial(nullptr);
    }
}

void ShaderValueInterpolator::SearchAllByHand() {
    graphics.clear();
    for (const Ref<Graphic>& graphic : FindGraphics()) {
        // Depth is counted from the root: with a scan depth of 5, a component at depth 3 takes
        // graphics down to depth 8.
        if (GetDepth(graphic->Object()) > GetDepth(Object()) + _scanDepth || IsSpared(graphic->Object())) continue;
        const auto* label = dynamic_cast<const Label*>(graphic.Get());
        // The size is read before the row is added, so the waits run 0, 0.02, 0.04 and so on. A
        // label of font size 16 gets half the intensity.
        graphics.push_back({.graphic = graphic,
                            .intensityFactor = label ? label->FontSize() / kFullIntensityFontSize : 1,
                            .waitTime = static_cast<float>(graphics.size()) * kWaitBetweenRows});
    }
}

int ShaderValueInterpolator::GetDepth(const SceneObject& transform) {
    return transform.Parent() ? GetDepth(*transform.Parent()) + 1 : 0;
}

void ShaderValueInterpolator::Wake() {
    if (!createMaterialCopy || !material) return;

    // Rows without a wait wear this material itself and write their values into it, so without the
    // copy they would change the shared one.
    material = material->Copy();
    material->Name += "(copy)";
}

void ShaderValueInterpolator::Start() {
    if (_playInStart) DoAnimations();
}

// It advances by a fixed step each frame, so it also plays while the game stands still.
Routine ShaderValueInterpolator::AnimateRow(GraphicRow row) {
    const std::shared_ptr<Material> worn = material && row.waitTime > 0 ? material->Copy() : material;
    row.graphic->SetMaterial(worn);
    if (row.waitTime > 0) co_await RealSeconds(row.waitTime / 10);

    const float endTime = curve.Duration() + row.waitTime;
    float previous = 0;
    for (float t = 0; t < endTime;) {
        // `interpSpeed` has to be positive, or t never reaches the end time.
        t += Time::kPhysicsStep * interpSpeed;
        const float value = curve.Evaluate(t) * row.intensityFactor;
        if (!Approximately(value, previous) && row.graphic && worn) {
            worn->SetFloat(shaderValue, value);
            worn->SetFloat("_NormalizedTime", t / endTime * row.graphic->GetColor().A);
        }
        previous = value;
        co_await EndOfFrame();
    }
    if (row.graphic) row.graphic->SetMaterial(nullptr);
    FinishRow();
}

void ShaderValueInterpolator::FinishRow() {
    if (--currlocalInterpolations == 0) --Global<RunningAnimations>().Count;
}

std::vector<Ref<Graphic>> ShaderValueInterpolator::FindGraphics() const {
    if (_overrideSearchTargets.empty()) return Object().GetComponentsInChildren<Graphic>(Inactive::Include);

    std::vector<Ref<Graphic>> found;
    for (const Ref<SceneObject>& root : _overrideSearchTargets) {
        const auto below =
            root->GetComponentsInChildren<Graphic>(_includeInactive ? Inactive::Include : Inactive::Skip);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace ironwake
