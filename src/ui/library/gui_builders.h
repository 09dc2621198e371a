/*
 * Holds the settings for a canvas and for the sheet behind pop-ups, and declares the function that
 * turns each into a scene object. A field that nobody sets keeps the default given here.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"

// What `Gui` builds for itself when it is given no templates.

namespace ironwake {

class Canvas;
class CanvasGroupFader;

struct CanvasSetup {
    int SortOrder = 100;
    Vec2 ReferenceResolution{1920, 1080};
    float MatchWidthOrHeight = 1;

    static void Fields(auto& self, auto&& field) {
        field("sortOrder", self.SortOrder);
        field("referenceResolution", self.ReferenceResolution);
        field("matchWidthOrHeight", self.MatchWidthOrHeight);
    }
};

struct PopUpBackgroundSetup {
    // The type is written with its namespace because the member `Color` hides it inside this
    // struct.
    ironwake::Color Color = kBlack.WithAlpha(0.8f);

    static void Fields(auto& self, auto&& field) { field("color", self.Color); }
};

namespace CanvasBuilder {
Ref<Canvas> CreateCanvas(const CanvasSetup& setup);
}

namespace PopUpBackgroundBuilder {
Ref<CanvasGroupFader> MakePopUpBackground(const PopUpBackgroundSetup& setup);
}

}  // namespace ironwake
