/*
 * Listens for the press of a step's button and tells whether the player can press it now.
 */
#include "ui/tutorial/tutorial_step.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/rect_transform.h"
#include "ui/tutorial/tutorial_lockers.h"

namespace ironwake {

Subscription TutorialButtonData::Subsribe(std::function<void()> callback) const {
    // The locker clears its button's listeners at each refresh, so a direct subscription would not
    // last.
    const Ref<ButtonWithLocker> locker = Btn->GetComponent<ButtonWithLocker>();
    return locker ? locker->AddAction(std::move(callback)) : Btn->OnClick.Subscribe(std::move(callback));
}

bool TutorialButtonData::CanBePressed() const {
    if (!Btn || !Btn->IsUsable()) return false;
    // Only the centre must be on screen; the edges may stick out.
    return Rect{Vec2(0), ScreenSize()}.Contains(RectTransform::Of(Btn->Object()).ScreenRect().Center());
}

}  // namespace ironwake
