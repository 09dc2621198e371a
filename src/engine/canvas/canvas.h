#pragma once

#include "engine/canvas/widget.h"

namespace ironwake {

class Camera;

inline const Vec2 kReferenceCanvasSize{1920, 1080};

// The root of an interface: a rectangle that covers the screen, drawn over the cameras and scaled so that it is
// 1080 units high. Disabling it hides all that is on it, while the components there keep running.
class Canvas final : public Widget {
public:
    // Higher orders are drawn later, and touched first.
    int SortOrder = 0;
    Vec2 ReferenceSize = kReferenceCanvasSize;
    // At 1 the canvas always has the reference height, at 0 the reference width.
    float MatchHeight = 1;
    // The camera whose picture lies behind this canvas, for those that want to blur it. It has no part in the drawing.
    Ref<Camera> WorldCamera;

    static void Fields(auto& self, auto&& field) {
        field("sortOrder", self.SortOrder);
        field("referenceSize", self.ReferenceSize);
        field("matchHeight", self.MatchHeight);
    }

    // Pixels to a unit.
    float ScaleFactor() const;
    // Follows the screen, and places everything on the canvas.
    void LayOut();

    bool IsCanvas() const override { return true; }

private:
    void Wake() override;
};

// In pixels.
Vec2 ScreenSize();

}  // namespace ironwake
