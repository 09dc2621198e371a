/*
 * Builds a canvas and a dim from plain setup values, for when Gui has no template to instantiate.
 */
#include "ui/library/gui_builders.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "ui/library/canvas_group_fader.h"

namespace ironwake {

Ref<Canvas> CanvasBuilder::CreateCanvas(const CanvasSetup& setup) {
    const Ref<Canvas> canvas = SceneObject::Create("HollinLib.Canvas")->AddComponent<Canvas>();
    canvas->SortOrder = setup.SortOrder;
    canvas->ReferenceSize = setup.ReferenceResolution;
    canvas->MatchHeight = setup.MatchWidthOrHeight;
    // Runs after the order, reference size and match value are set, so that the layout uses them.
    canvas->LayOut();
    return canvas;
}

Ref<CanvasGroupFader> PopUpBackgroundBuilder::MakePopUpBackground(const PopUpBackgroundSetup& setup) {
    const Ref<SceneObject> background = SceneObject::Create("HollinLib.PopUpBackground");
    background->AddComponent<Image>()->SetColor(setup.Color);
    // The inner call adds the CanvasGroup first, because the fader takes it as its constructor
    // argument.
    return background->AddComponent<CanvasGroupFader>(background->AddComponent<CanvasGroup>());
}

}  // namespace ironwake
