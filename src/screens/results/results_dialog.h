#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class Image;
class Label;
class Sprite;
class UIManager;

// One line of the results.
class ResultsDialogWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("results", self._results);
        field("icon", self._icon);
    }

    void SetText(std::string text);
    void SetIcon(std::shared_ptr<Sprite> icon);

private:
    Ref<Label> _results;
    Ref<Image> _icon;
};

// Tells the player that their ship has sunk, and what they did in the battle that ended; the attempts, the time at
// sea and the upgrades bought are counted since their very first battle.
class ResultsDialog final : public Component {
public:
    // Runs once the dialog is hidden.
    std::function<void()> CloseAction;

    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("container", self._container);
        field("continueBtn", self._continueBtn);
    }

    void ShowStats();
    void OnContinuePressed();

private:
    void OnEnable() override;
    void AddRow(const char* icon, const char* key, const std::string& value);

    Ref<ResultsDialogWidget> _widgetTemplate;
    Ref<SceneObject> _container;
    Ref<Button> _continueBtn;
    Injected<UIManager> _uiManager;
    std::vector<Ref<ResultsDialogWidget>> _spawnedWidgets;
};

}  // namespace ironwake
