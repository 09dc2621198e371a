/*
 * Opens the mutation dialog on its own, without a purchase behind it, and plays through choosing
 * and rerolling. The close action collects the chosen ids in Chosen, which is how the tests learn
 * what was picked.
 */
#include <set>

#include "driver/interface_probe.h"
#include "screens/progression/choose_mutation_dialog.h"
#include "shared_logic/definitions/definitions.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class MutationChoice : public GameTest {
protected:
    void Offer() {
        Get<UIManager>().Show<ChooseMutationDialog>(GuiScreenType::Dialog)->SetOnCloseAction([this](const auto& id) {
            Chosen.push_back(id);
        });
    }

    static std::string Cards() { return ShownText(*FindShown("Offers").at(0)); }

    std::vector<std::string> Chosen;
};

TEST_F(MutationChoice, MustBeAnsweredAndNeverOffersWhatOnlyTheMapGives) {
    for (int i = 0; i < 12; ++i) {
        Offer();
        // Back must leave the dialog open, or the three cards looked for next would be gone.
        Play("back\n expect Choose#3\n expect-no Choose#4\n tap Choose#2\n expect-no ChooseMutationDialog");
    }
    ASSERT_EQ(Chosen.size(), 12u);
    // Twelve picks of the second card must give at least four different ids, so the offers do
    // vary.
    EXPECT_GT(std::set(Chosen.begin(), Chosen.end()).size(), 3u);
    for (const std::string& id : Chosen) EXPECT_FALSE(Get<Definitions>().MutationDefs.At(id).MapOnly) << id;
}

TEST_F(MutationChoice, TwoVideosRerollAndASkippedOneDoesNot) {
    Offer();
    Play("wait 2");
    const std::string first = Cards();
    // A skipped video costs no reroll: 2 remain and the cards are the same.
    Play("tap Reroll\n tap Skip\n wait 2\n expect RerollsLeft 2");
    EXPECT_EQ(Cards(), first);

    Play("tap Reroll\n wait 4\n tap Finish\n wait 2\n expect RerollsLeft 1\n expect-no Choose#4");
    EXPECT_NE(Cards(), first);
    Play("tap Reroll\n wait 4\n tap Finish\n wait 2\n expect RerollsLeft 0\n tap Reroll\n expect-no Skip");

    Play("tap Choose");
    // Rerolls belong to one offer, so a new dialog starts at 2 again after the last one ended at
    // 0.
    Offer();
    Play("expect RerollsLeft 2");
}

}  // namespace
}  // namespace ironwake
