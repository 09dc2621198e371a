/*
 * Holds the widget references of a message box together with two pieces of state: the chosen
 * sprite name and whether the box may be closed. Setters fill these, and UpdateView turns them
 * into what is visible.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/library/generic_message_box_screen.h"

namespace ironwake {

class Image;
class Sprite;

// The plain view of a message box, on the same object as the box.
class GenericMessageBoxView final : public Component, public IMessageBoxView {
public:
    static void Fields(auto& self, auto&& field) {
        field("caption", self._caption);
        field("description", self._description);
        field("buttonLabelA", self._buttonLabelA);
        field("buttonLabelB", self._buttonLabelB);
        field("icon", self._icon);
        field("sprites", self._sprites);
        field("buttonA", self._buttonA);
        field("buttonB", self._buttonB);
        field("closeButton", self._closeButton);
    }

    // Tests the whole hierarchy, so it is also false while the box itself is inactive. Missing
    // buttons count as inactive.
    bool HaveActiveBtn() const;

    void SetCaption(std::string text) override;
    void SetDescription(std::string text) override;
    // Only stores the name; the icon keeps its old sprite until UpdateView.
    void SetIcon(std::string spriteName) override { _sprite = std::move(spriteName); }
    void SetButtonA(std::string label) override;
    void SetButtonB(std::string label) override;
    bool CantClose() const override { return _cantClose; }
    void SetCantClose(bool cantClose) override;
    void UpdateView() override;
    void ShowDescription(bool show) override;

private:
    void OnDestroy() override;
    void UpdateIcon();

    Ref<Label> _caption;
    Ref<Label> _description;
    Ref<Label> _buttonLabelA;
    Ref<Label> _buttonLabelB;
    Ref<Image> _icon;
    std::vector<std::shared_ptr<Sprite>> _sprites;
    Ref<SceneObject> _buttonA;
    Ref<SceneObject> _buttonB;
    // The way out of a box that has no button but may be closed. Optional.
    Ref<SceneObject> _closeButton;

    std::string _sprite;
    // Besides hiding the close button, this makes OnDestroy quit the application with code 1.
    bool _cantClose = false;
};

}  // namespace ironwake
