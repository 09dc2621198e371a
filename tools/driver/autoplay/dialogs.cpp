#include <algorithm>

#include "driver/autoplay/errands.h"
#include "screens/progression/choose_mutation_dialog.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "ui/ui_manager.h"

namespace ironwake::Autoplay {

namespace {

// In order of preference: a chest's offer has a "Receive" too, but behind a video.
constexpr std::string_view kAnswers[] = {"Accept", "Continue", "Decline", "Later", "Skip", "Receive", "ButtonB"};
constexpr std::string_view kWholeShip[] = {"All", "Ship", "Weapon", "HandWeapon"};
constexpr int kDeepestPile = 4;

// What strengthens the whole ship comes first, and what serves drones last.
int Appeal(Ref<ChooseMutationWidget> card) {
    const MutationDef& def = Look<Definitions>().MutationDefs.At(card->MutationId());
    if (def.Category == Constants::UpgradeCategories::Units) return 0;
    return std::ranges::count(kWholeShip, def.Entity) > 0 ? 2 : 1;
}

}  // namespace

void AnswerDialog(Hands& hands, SceneObject& dialog) {
    const std::vector<Ref<ChooseMutationWidget>> cards = dialog.GetComponentsInChildren<ChooseMutationWidget>();
    if (!cards.empty()) {
        hands.Tap(std::ranges::max(cards, {}, Appeal)->Object().FindDescendant("Choose"));
        return;
    }

    for (const std::string_view answer : kAnswers) {
        const Ref<SceneObject> button = dialog.FindDescendant(answer);
        if (!button || !button->IsActiveInHierarchy()) continue;
        // A button that is still fading in is tried again at the next look.
        hands.Tap(button);
        return;
    }
    hands.PressBack();
}

void DismissDialogs(Hands& hands) {
    for (int count = 0; count < kDeepestPile && Look<UIManager>().TopDialog(); ++count) {
        hands.Wait(Hands::kGlanceSeconds);
        if (const Ref<Component> dialog = Look<UIManager>().TopDialog()) AnswerDialog(hands, dialog->Object());
    }
}

}  // namespace ironwake::Autoplay
