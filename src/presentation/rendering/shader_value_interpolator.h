#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace ironwake {

class Graphic;
class Material;

struct GraphicRow {
    Ref<Graphic> graphic;
    float intensityFactor = 1;
    // The graphic starts a tenth of this late, and goes on for this much longer.
    float waitTime = 0;

    static void Fields(auto& self, auto&& field) {
        field("graphic", self.graphic);
        field("intensityFactor", self.intensityFactor);
        field("waitTime", self.waitTime);
    }
};

// Runs a flicker over the graphics of a window as it opens: one after another they wear a material, one of whose
// values follows a curve. Only a few windows in the whole game do so at a time.
class ShaderValueInterpolator final : public Component {
public:
    static constexpr int MAX_INTERPOLATIONS = 3;
    static constexpr size_t kMaxRows = 21;

    static void Fields(auto& self, auto&& field) {
        field("includeInactive", self._includeInactive);
        field("overrideSearchTargets", self._overrideSearchTargets);
        field("playInStart", self._playInStart);
        field("scanDepth", self._scanDepth);
        field("createMaterialCopy", self.createMaterialCopy);
        field("curve", self.curve);
        field("graphics", self.graphics);
        field("interpSpeed", self.interpSpeed);
        field("material", self.material);
        field("researchOnStartAnim", self.researchOnStartAnim);
        field("shaderValue", self.shaderValue);
    }

    Event<> onAnimate;

    bool createMaterialCopy = true;
    Curve curve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    std::vector<GraphicRow> graphics;
    float interpSpeed = 1;
    std::shared_ptr<Material> material;
    // Obsolete: it only warns.
    bool researchOnStartAnim = false;
    // The name of the animated property.
    std::string shaderValue;

    // The animations that are running now.
    static int CurrInterpolations();

    // Starts over, if it is running already.
    void DoAnimations();

    // Ends the animation at once.
    void WindowOnOnHide();

    // An authoring step: lists the graphics of the window, except for backgrounds.
    void SearchAllByHand();
    static int GetDepth(const SceneObject& transform);

private:
    void Wake() override;
    void Start() override;
    void OnDisable() override { WindowOnOnHide(); }

    Routine AnimateRow(GraphicRow row);
    void FinishRow();
    std::vector<Ref<Graphic>> FindGraphics() const;

    bool _includeInactive = true;
    std::vector<Ref<SceneObject>> _overrideSearchTargets;
    bool _playInStart = true;
    int _scanDepth = 5;

    // The rows that wait or run. While there are any, this counts as one of the running animations.
    int currlocalInterpolations = 0;
};

}  // namespace ironwake
