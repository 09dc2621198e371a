#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class AdsManager;
class Button;
class CalculatorModule;
class Definitions;
class Image;
class Label;
class MutationIcons;
class UIManager;
struct MutationDef;

// The card of one mutation on offer.
class ChooseMutationWidget final : public Component {
public:
    Event<std::string> OnMutationChoosed;

    static void Fields(auto& self, auto&& field) {
        field("caption", self._caption);
        field("icon", self._icon);
        field("category", self._category);
        field("picture", self._picture);
        field("acceptBtn", self._acceptBtn);
    }

    void Initialize(const MutationDef& def);
    const std::string& MutationId() const { return _mutationId; }

private:
    void OnEnable() override;
    void OnAcceptPressed() { OnMutationChoosed.Raise(_mutationId); }

    Ref<Label> _caption;
    Ref<Image> _icon;
    Ref<Label> _category;
    Ref<Image> _picture;
    Ref<Button> _acceptBtn;
    std::string _mutationId;

    Injected<MutationIcons> _mutationIcons;
    Injected<CalculatorModule> _calculatorModule;
};

// Offers three mutations at random, and three more for a video. It only answers with the player's choice: whoever
// opened it grants the mutation, or sells it.
class ChooseMutationDialog final : public Component {
public:
    using Action = std::function<void(const std::string& mutationId)>;

    static constexpr int MutationsCount = 3;
    static constexpr int MaxRerolls = 2;

    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("widgetsParent", self._widgetsParent);
        field("rerollBtn", self._rerollBtn);
        field("rerollsCounter", self._rerollsCounter);
        field("closeBtn", self._closeBtn);
    }

    // Runs once the dialog has closed on a choice.
    void SetOnCloseAction(Action action) { _onMutationChoosed = std::move(action); }

    // Whether the player may leave without choosing. Not at first: the next generation waits for the answer.
    void SetCancellable(bool isCancellable);

private:
    void OnEnable() override;
    void OnDisable() override { DestroyWidgets(); }
    void Update() override { UpdateRerollsCounter(); }

    void SpawnWidgets();
    void DestroyWidgets();
    bool CanReroll() const;
    void UpdateRerollsCounter();
    void OnRerollPressed();
    void Reroll();
    void OnMutationChoosed(const std::string& mutationId);

    Ref<ChooseMutationWidget> _widgetTemplate;
    Ref<SceneObject> _widgetsParent;
    Ref<Button> _rerollBtn;
    Ref<Label> _rerollsCounter;
    Ref<SceneObject> _closeBtn;

    int _rerollsCount = MaxRerolls;
    Action _onMutationChoosed;

    Injected<Definitions> _defs;
    Injected<UIManager> _uiManager;
    Injected<AdsManager> _adsManager;
};

}  // namespace ironwake
