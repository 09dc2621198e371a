#pragma once

#include "engine/canvas/drawing/painter.h"
#include "engine/canvas/widget.h"

namespace ironwake {

class Material;

// A widget that draws. Those of one object are drawn in the order of its components, before its children.
// One that paints nothing is an invisible area that catches touches.
class Graphic : public Widget {
public:
    // Whether touches stop at it.
    bool RaycastTarget = true;

    static void Fields(auto& self, auto&& field) {
        field("color", self._color);
        field("raycastTarget", self.RaycastTarget);
    }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    // A second alpha, which multiplies that of the colour and leaves the children alone.
    float Fade() const { return _fade; }
    void SetFade(float alpha);
    void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);

    // Null is the plain one. The shader of any other includes "Include/Canvas".
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    Graphic* AsGraphic() override { return this; }
    bool Catches(Vec2) const override { return RaycastTarget; }

    // Before a first painting, or one after a change of picture: lets the atlas decode what it will need meanwhile.
    void PrepareRepaint(const Atlas& atlas) const {
        if (!_paintedFor) ReadAhead(atlas);
    }
    // Brings the mesh up to date, and answers whether that took any painting.
    bool Repaint(PaintContext context, Atlas& atlas);
    const CanvasMesh& Painted() const { return _mesh; }

protected:
    // It must not change the game: a run that draws nothing never calls it.
    virtual void Paint(Painter& /*painter*/, const Rect& /*rect*/) {}
    // Hands the atlas the pictures that Paint is about to use.
    virtual void ReadAhead(const Atlas& /*atlas*/) const {}
    // For a look that depends on more than the colour and the rectangle, and that no setter announces.
    virtual bool HasChangedUnannounced() const { return false; }
    void MarkStale() { _paintedFor.reset(); }

private:
    struct Circumstances {
        PaintContext Context;
        Rect Bounds;
        Color Tint;
        int AtlasGeneration;

        bool operator==(const Circumstances&) const = default;
    };

    Routine FadeTo(float alpha, float seconds, bool ignoreTimeScale);

    Color _color = kWhite;
    float _fade = 1;
    RoutineHandle _fading;
    std::shared_ptr<Material> _material;
    CanvasMesh _mesh;
    std::optional<Circumstances> _paintedFor;
};

}  // namespace ironwake
