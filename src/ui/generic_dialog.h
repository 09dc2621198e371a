#pragma once

#include "ui/library/generic_message_box_screen.h"

namespace ironwake {

class Button;
class UIManager;

// The game's question or notice: a caption, a description and two buttons, each of them optional.
//
//     _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)->Setup(caption, text, yes, buy, no, [] {});
//
// A button runs its action and then closes the dialog. One with no action does neither.
class GenericDialog final : public GenericMessageBoxScreen, public IMessageBoxView {
public:
    using Action = std::function<void()>;

    static void Fields(auto& self, auto&& field) {
        GenericMessageBoxScreen::Fields(self, field);
        field("caption", self._caption);
        field("description", self._description);
        field("buttonLabelA", self._buttonLabelA);
        field("buttonLabelB", self._buttonLabelB);
        field("buttonA", self._buttonA);
        field("buttonB", self._buttonB);
    }

    // What has an empty text is left out.
    GenericDialog& Setup(std::string caption, std::string description, std::string buttonALabel, Action buttonAAction,
                         std::string buttonBLabel, Action buttonBAction);

    GenericDialog& Reset();
    GenericDialog& AddCaption(std::string text);
    GenericDialog& AddDescription(std::string text);
    GenericDialog& AddFirstButton(std::string label, Action action);
    GenericDialog& AddSecondButton(std::string label, Action action);

    // For a question that the game waits on. It lasts until the next Setup or Reset.
    GenericDialog& IgnoreBackKey();

    void ButtonsUnsubscibe();

    const std::string& Caption() const;
    const std::string& Description() const;
    const std::string& Icon() const { return _icon; }
    const std::string& ButtonA() const;
    const std::string& ButtonB() const;

    void SetCaption(std::string text) override;
    void SetDescription(std::string text) override;
    void SetButtonA(std::string label) override;
    void SetButtonB(std::string label) override;
    void UpdateView() override;
    void ShowDescription(bool show) override;

    // These are only stored: this dialog has no icon, and never ends the application.
    void SetIcon(std::string spriteName) override { _icon = std::move(spriteName); }
    bool CantClose() const override { return _cantClose; }
    void SetCantClose(bool cantClose) override { _cantClose = cantClose; }

private:
    void OnDisable() override { ButtonsUnsubscibe(); }
    void Offer(Button& button, Action action);

    Ref<Label> _caption;
    Ref<Label> _description;
    Ref<Label> _buttonLabelA;
    Ref<Label> _buttonLabelB;
    Ref<Button> _buttonA;
    Ref<Button> _buttonB;
    Injected<UIManager> _uiManager;

    std::string _icon;
    bool _cantClose = false;
};

}  // namespace ironwake
