/*
 * Builds a message box out of optional parts. Setup first switches the parts off through Reset and
 * then turns on those whose text is not empty, through the same Add methods that a caller may
 * chain by hand. Both buttons get their click handlers from Offer, which fixes the order of a
 * click: the action first, the closing after it. The Set methods change texts alone, and
 * UpdateView derives the buttons' visibility from those texts.
 */
#include "ui/generic_dialog.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "ui/ui_manager.h"

namespace ironwake {

REGISTER_COMPONENT(GenericDialog);

GenericDialog& GenericDialog::Setup(std::string caption, std::string description, std::string buttonALabel,
                                    Action buttonAAction, std::string buttonBLabel, Action buttonBAction) {
    // Without this, a part left out of this call would still show what an earlier call put there.
    Reset();
    if (!caption.empty()) AddCaption(std::move(caption));
    if (!description.empty()) AddDescription(std::move(description));
    if (!buttonALabel.empty()) AddFirstButton(std::move(buttonALabel), std::move(buttonAAction));
    if (!buttonBLabel.empty()) AddSecondButton(std::move(buttonBLabel), std::move(buttonBAction));
    return *this;
}

GenericDialog& GenericDialog::Reset() {
    _caption->Object().SetActive(false);
    _buttonA->Object().SetActive(false);
    _buttonB->Object().SetActive(false);
    ShowDescription(false);
    ButtonsUnsubscibe();
    // Setup passes through here too, so IgnoreBackKey has to come after it in a chain, or the
    // guard is lifted again.
    BackKeyGuard::Set(Object(), false);
    return *this;
}

GenericDialog& GenericDialog::AddCaption(std::string text) {
    _caption->Object().SetActive(true);
    SetCaption(std::move(text));
    return *this;
}

GenericDialog& GenericDialog::AddDescription(std::string text) {
    ShowDescription(true);
    SetDescription(std::move(text));
    return *this;
}

GenericDialog& GenericDialog::AddFirstButton(std::string label, Action action) {
    Offer(*_buttonA, std::move(action));
    SetButtonA(std::move(label));
    return *this;
}

GenericDialog& GenericDialog::AddSecondButton(std::string label, Action action) {
    Offer(*_buttonB, std::move(action));
    SetButtonB(std::move(label));
    return *this;
}

GenericDialog& GenericDialog::IgnoreBackKey() {
    BackKeyGuard::Set(Object(), true);
    return *this;
}

void GenericDialog::Offer(Button& button, Action action) {
    button.Object().SetActive(true);
    // Drops the handler of an earlier Offer, so that one click does not run both actions.
    button.OnClick.Clear();
    if (!action) return;

    button.OnClick.Add([this, action = std::move(action)] {
        Guarded(action);
        // Comes after the action, which therefore starts while the dialog is still open.
        _uiManager->Close(Object());
    });
}

void GenericDialog::ButtonsUnsubscibe() {
    // OnDisable comes through here as well, and an unset button is simply passed over.
    if (_buttonA) _buttonA->OnClick.Clear();
    if (_buttonB) _buttonB->OnClick.Clear();
}

const std::string& GenericDialog::Caption() const {
    return _caption->Text();
}

const std::string& GenericDialog::Description() const {
    return _description->Text();
}

const std::string& GenericDialog::ButtonA() const {
    return _buttonLabelA->Text();
}

const std::string& GenericDialog::ButtonB() const {
    return _buttonLabelB->Text();
}

void GenericDialog::SetCaption(std::string text) {
    _caption->SetText(std::move(text));
}

void GenericDialog::SetDescription(std::string text) {
    _description->SetText(std::move(text));
}

void GenericDialog::SetButtonA(std::string label) {
    _buttonLabelA->SetText(std::move(label));
}

void GenericDialog::SetButtonB(std::string label) {
    _buttonLabelB->SetText(std::move(label));
}

// Goes by the labels alone: setting label B to an empty text and then calling this hides button B.
void GenericDialog::UpdateView() {
    _buttonA->Object().SetActive(!ButtonA().empty());
    _buttonB->Object().SetActive(!ButtonB().empty());
}

void GenericDialog::ShowDescription(bool show) {
    _description->Object().SetActive(show);
}

}  // namespace ironwake
