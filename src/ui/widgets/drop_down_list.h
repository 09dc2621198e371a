#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace ironwake {

class Button;
class Image;
class Label;

// One row of a drop-down list, ticked when it is the chosen one.
class CheckmarkItemView final : public Component {
public:
    std::string Id;

    static void Fields(auto& self, auto&& field) {
        field("languageText", self._languageText);
        field("activeBackground", self._activeBackground);
        field("checkmark", self._checkmark);
        field("button", self._button);
        field("activeColor", self._activeColor);
        field("inactiveColor", self._inactiveColor);
    }

    Ref<Label> LanguageText() const { return _languageText; }
    Ref<ironwake::Button> Button() const { return _button; }

    void SetState(bool isActivating);

private:
    Ref<Label> _languageText;
    Ref<Image> _activeBackground;
    Ref<Image> _checkmark;
    Ref<ironwake::Button> _button;
    Color _activeColor = kWhite;
    Color _inactiveColor = kWhite;
};

// The parts of the template "Ui/DropDownList".
class DropDownListView final : public Component {
public:
    Ref<SceneObject> ContainerTf;
    Ref<SceneObject> ContentTf;
    Ref<SceneObject> ItemGo;
    Ref<Button> BackgroundBtn;

    static void Fields(auto& self, auto&& field) {
        field("container", self.ContainerTf);
        field("content", self.ContentTf);
        field("item", self.ItemGo);
        field("backgroundBtn", self.BackgroundBtn);
    }
};

// A list of ids that unfolds beneath a button, for the player to choose one. A derived class gives them names.
class DropDownListController {
public:
    Event<std::string> OnStateChanged;
    std::vector<std::string> Data;

    // The parent should fill the screen: a tap anywhere on it closes the list.
    DropDownListController(Ref<SceneObject> listTemplate, Ref<SceneObject> parent, std::vector<std::string> ids);
    DropDownListController(const DropDownListController&) = delete;
    virtual ~DropDownListController() = default;

    virtual std::string CurrentState() const { return _currentState; }
    virtual bool CloseOnSelect() const { return true; }
    virtual std::string GetNameById(const std::string& id) const { return id; }
    virtual void OnSelected(const std::string& id);
    virtual void SetCurrentState(const std::string& id);

    // The list keeps its own x, and hangs just below the pivot's position.
    void OpenList(const SceneObject& pivot);
    void CloseList();
    void UpdateContent();
    void Dispose() { _backgroundPress.Reset(); }

private:
    struct Row {
        Ref<CheckmarkItemView> View;
        Subscription Press;
    };

    void ClearContent();
    void PropagateList();
    void UpdateItemsStates(const std::string& activeId);

    std::string _currentState;
    Ref<DropDownListView> _ddListView;
    std::vector<Row> _availableLangList;
    Subscription _backgroundPress;
};

}  // namespace ironwake
