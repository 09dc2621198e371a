#include "ui/tutorial/tutorial_step.h"

#include "engine/canvas/controls/button.h"
#include "ui/tutorial/tutorial_lockers.h"

namespace ironwake {

Subscription TutorialButtonData::Subsribe(std::function<void()> callback) const {
    const Ref<ButtonWithLocker> locker = Btn->GetComponent<ButtonWithLocker>();
    return locker ? locker->AddAction(std::move(callback)) : Btn->OnClick.Subscribe(std::move(callback));
}

bool TutorialButtonData::CanBePressed() const {
    return Btn && Btn->IsUsable();
}

}  // namespace ironwake
