/*
 * Writes a box's texts, buttons and icon into its scene widgets. Some setters act at once, while
 * the icon, button A and the close button change only in UpdateView, so that call belongs after
 * the others.
 */
#include "ui/library/generic_message_box_view.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/platform/application.h"
#include "ui/library/gui_screen.h"

namespace ironwake {

REGISTER_COMPONENT(GenericMessageBoxView);

bool GenericMessageBoxView::HaveActiveBtn() const {
    return (_buttonA && _buttonA->IsActiveInHierarchy()) || (_buttonB && _buttonB->IsActiveInHierarchy());
}

void GenericMessageBoxView::SetCaption(std::string text) {
    _caption->SetText(std::move(text));
}

void GenericMessageBoxView::SetDescription(std::string text) {
    _description->SetText(std::move(text));
}

void GenericMessageBoxView::SetButtonA(std::string label) {
    _buttonLabelA->SetText(std::move(label));
}

void GenericMessageBoxView::SetButtonB(std::string label) {
    _buttonB->SetActive(!label.empty());
    _buttonLabelB->SetText(std::move(label));
}

void GenericMessageBoxView::SetCantClose(bool cantClose) {
    _cantClose = cantClose;
    BackKeyGuard::Set(Object(), cantClose);
}

// The close button is decided last because HaveActiveBtn reads the button states set just above.
// With both labels empty and _cantClose false it appears; one visible button is enough to remove
// it.
void GenericMessageBoxView::UpdateView() {
    if (_icon) UpdateIcon();
    _buttonA->SetActive(!_buttonLabelA->Text().empty());
    _buttonB->SetActive(!_buttonLabelB->Text().empty());
    if (_closeButton) _closeButton->SetActive(!_cantClose && !HaveActiveBtn());
}

// The search runs to the end, so of two sprites with the same name the later wins. Without a match
// the icon is hidden.
void GenericMessageBoxView::UpdateIcon() {
    std::shared_ptr<Sprite> named;
    for (const std::shared_ptr<Sprite>& sprite : _sprites) {
        if (sprite && sprite->Name() == _sprite) named = sprite;
    }
    _icon->Object().SetActive(named != nullptr);
    _icon->SetSprite(named);
}

void GenericMessageBoxView::ShowDescription(bool show) {
    _description->Object().SetActive(show);
}

// The shutdown check keeps a box that is destroyed while the application ends from asking it to
// quit again.
void GenericMessageBoxView::OnDestroy() {
    if (_cantClose && !App().IsShuttingDown()) App().Quit(1);
}

}  // namespace ironwake
