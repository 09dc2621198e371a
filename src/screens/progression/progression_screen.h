/*
 * Declares the mutations page and the panel it creates for each category. The page owns the flow
 * of listing and buying, and hands each panel its category and the matching mutations. A panel
 * takes no events: when mutations change, the page destroys the panels and creates new ones.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class ChallengesController;
class Definitions;
class Image;
class Label;
class MoneyModule;
class MutationIcons;
class MutationsModule;
class ScrollView;
class UIManager;
struct EntityMutationState;

// The panel that lists what the player's mutations of one category add up to.
class MutationScreenWidget final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("caption", self._caption);
        field("icon", self._icon);
        field("technologyDescriptionTemplate", self._technologyDescriptionTemplate);
        field("technologiesParent", self._technologiesParent);
    }

    // Call once for each new instance; it fills the panel and then fits its height to the number
    // of lines.
    void Initialize(const std::string& category, const std::vector<EntityMutationState>& entityMutations);

private:
    // The height of a panel before its lines, and what each line adds.
    static constexpr float kStartHeight = 90;
    static constexpr float kHeightForTechnology = 60;

    void UpdateWidgetHeight(int lines);

    Ref<Label> _caption;
    Ref<Image> _icon;
    // A label, with an image somewhere below it.
    Ref<Label> _technologyDescriptionTemplate;
    // Must start without children, since their count decides both the placeholder and the height.
    Ref<SceneObject> _technologiesParent;

    Injected<MutationIcons> _mutationIcons;
};

// The technology screen's page of mutations: those that the player has, and the button that buys another.
class ProgressionScreen final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("widgetTemplate", self._widgetTemplate);
        field("scrollRect", self._scrollRect);
        field("emptyState", self._emptyState);
        field("purchaseMutationBtn", self._purchaseMutationBtn);
        field("mutationCost", self._mutationCost);
        field("freeTag", self._freeTag);
    }

private:
    void OnEnable() override;

    void ShowScreen();
    void ShowMutations();
    void UpdatePurchaseBtn();
    void PurchaseRandomMutation();
    // The dialog's answer: buys the chosen mutation at the price of that moment.
    void Purchase(const std::string& mutationId);

    Ref<MutationScreenWidget> _widgetTemplate;
    Ref<ScrollView> _scrollRect;
    // Shown while no entity has a mutation.
    Ref<SceneObject> _emptyState;
    Ref<Button> _purchaseMutationBtn;
    Ref<Label> _mutationCost;
    Ref<SceneObject> _freeTag;

    Injected<Definitions> _defs;
    Injected<MutationsModule> _mutationsModule;
    Injected<MoneyModule> _moneyModule;
    Injected<UIManager> _uiManager;
    Injected<ChallengesController> _challengesController;
};

}  // namespace ironwake
