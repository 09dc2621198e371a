/*
 * Lists the player's mutations by category and sells new ones. Enabling the page subscribes to
 * money, mutation and button events and draws everything once; a mutation update rebuilds the
 * panels, while a money change touches only the purchase button. Buying takes two steps: the
 * button opens the choice dialog, and the dialog's answer comes back to Purchase, which sends the
 * command and then reports progress to the challenges.
 */
#include "screens/progression/progression_screen.h"

#include <algorithm>

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "foundation/localization/localized_string.h"
#include "screens/progression/choose_mutation_dialog.h"
#include "screens/progression/mutation_icons.h"
#include "screens/progression/mutation_text.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "ui/ui_manager.h"
#include "ui/widgets/destroy_children.h"

namespace ironwake {

REGISTER_COMPONENT(MutationScreenWidget);
REGISTER_COMPONENT(ProgressionScreen);

namespace {

// In the order of their first rows.
std::vector<std::string> Categories(const DefTable<MutationDef>& mutations) {
    // Rows of categories A, B, A give A, B. The linear search keeps that order, which a sorted set
    // would lose.
    std::vector<std::string> categories;
    for (const MutationDef& def : mutations) {
        if (std::ranges::count(categories, def.Category) == 0) categories.push_back(def.Category);
    }
    return categories;
}

}  // namespace

// Meant to run once on a fresh panel: it adds lines without clearing old ones.
void MutationScreenWidget::Initialize(const std::string& category,
                                      const std::vector<EntityMutationState>& entityMutations) {
    Object().Name = category;
    _caption->SetText(LocalizedString::GetValue(category));
    _icon->SetSprite(_mutationIcons->GetSprite(category));

    for (const EntityMutationState& entity : entityMutations) {
        for (const MutationState& mutation : entity.Mutations) {
            const Ref<Label> line = Instantiate(_technologyDescriptionTemplate, _technologiesParent);
            const std::string percent = mutation.Bonus.Round(1).ToString();
            line->SetText(MutationText(entity.Entity, mutation.Parammeter, percent, line->FontSize()));
            // The template's image may be inactive, so the search has to include inactive objects;
            // the picture is switched on once it has its sprite.
            const Ref<Image> picture = line->Object().GetComponentInChildren<Image>(Inactive::Include);
            picture->SetSprite(_mutationIcons->GetPicture(entity.Entity, mutation.Parammeter));
            picture->Object().SetActive(true);
        }
    }
    // A category without mutations still gets one line, which says so. Its image is left as the
    // template has it.
    if (_technologiesParent->ChildCount() == 0) {
        Instantiate(_technologyDescriptionTemplate, _technologiesParent)
            ->SetText(LocalizedString::GetValue("Progression/NoneYet"));
    }
    // Counted after the placeholder, so an empty category has the height of one line.
    UpdateWidgetHeight(_technologiesParent->ChildCount());
}

void MutationScreenWidget::UpdateWidgetHeight(int lines) {
    // Three lines give 90 + 60 * 3 = 270, and the placeholder alone gives 150.
    RectTransform::Of(Object()).SetHeight(kStartHeight + kHeightForTechnology * static_cast<float>(lines));
}

void ProgressionScreen::OnEnable() {
    WhileEnabled(_moneyModule->OnSoftChanged, &ProgressionScreen::UpdatePurchaseBtn);
    WhileEnabled(_moneyModule->OnHardChanged, &ProgressionScreen::UpdatePurchaseBtn);
    WhileEnabled(_mutationsModule->MutationUpdated, &ProgressionScreen::ShowScreen);
    WhileEnabled(_purchaseMutationBtn->OnClick, &ProgressionScreen::PurchaseRandomMutation);
    ShowScreen();
}

void ProgressionScreen::ShowScreen() {
    ShowMutations();
    UpdatePurchaseBtn();
}

void ProgressionScreen::ShowMutations() {
    SceneObject& list = _scrollRect->Content()->Object();
    DestroyChildren(list);

    const std::vector<EntityMutationState>& entities = _mutationsModule->GetEntityMutations();
    const auto isUnchanged = [](const EntityMutationState& entity) { return entity.Mutations.empty(); };
    // This also holds for an empty list, so the empty state shows both when there are no entities
    // and when none of them has a mutation.
    _emptyState->SetActive(std::ranges::all_of(entities, isUnchanged));
    // Entities without mutations do not stop here: their categories still get panels, each with
    // its placeholder line.
    if (entities.empty()) return;

    for (const std::string& category : Categories(_defs->MutationDefs)) {
        const Ref<MutationScreenWidget> widget = Instantiate(_widgetTemplate, Ref(list));
        widget->Initialize(category, _mutationsModule->GetEntityMutationsByCategory(category));
    }
}

void ProgressionScreen::UpdatePurchaseBtn() {
    const BigInteger cost = _mutationsModule->GetRandomMutationCost();
    _mutationCost->SetText(cost.ToString());
    _freeTag->SetActive(cost == 0);
    _purchaseMutationBtn->Interactable = _mutationsModule->CanPurchaseMutation();
}

void ProgressionScreen::PurchaseRandomMutation() {
    // Asked again at the press, as the button's state dates from the last update.
    if (!_mutationsModule->CanPurchaseMutation()) return;
    const Ref<ChooseMutationDialog> dialog = _uiManager->Show<ChooseMutationDialog>(GuiScreenType::Dialog);
    dialog->SetCancellable(true);
    // Nothing is paid yet. If the dialog closes without a choice, Purchase does not run.
    dialog->SetOnCloseAction(Callback(&ProgressionScreen::Purchase));
}

void ProgressionScreen::Purchase(const std::string& mutationId) {
    // Read before the command, because afterwards the module may quote the cost of the next
    // mutation.
    const BigInteger price = _mutationsModule->GetRandomMutationCost();
    // A refused purchase must not count towards challenges or analytics.
    if (!SharedLogicCommand::MutationsModule::BuyMutation(mutationId)) return;

    using namespace Constants;
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent("BuyRandomMutation");
    // The same price is added under three keys, for challenges about spending at all, spending
    // hard money and spending on mutations. A price of 50 adds 50 to each, and the last call
    // counts one purchase whatever it cost.
    _challengesController->AddProgress(price, ChallengeTypes::SpendMoney);
    _challengesController->AddProgress(price, ChallengeTypes::SpendMoney, ChallengeParammeteres::Hard);
    _challengesController->AddProgress(price, ChallengeTypes::SpendMoney, ChallengeParammeteres::MutationPurchase);
    _challengesController->AddProgress(1, ChallengeTypes::MutationPurchase);
    UpdatePurchaseBtn();
}

}  // namespace ironwake
