/*
 * Covers both pages of the technology screen: buying mutations and reading their panels, then
 * learning skills. Tests set up the currency or module state first, since the dialogs act on it,
 * and then tap through the purchase. Results are read back from the modules as well as from the
 * screen. Achievement progress needs a SendData call before it can be read.
 */
#include "driver/interface_probe.h"
#include "engine/canvas/rect_transform.h"
#include "screens/progression/choose_mutation_dialog.h"
#include "screens/progression/skill_tree_screen.h"
#include "services/challenges_controller.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/generation_module.h"
#include "shared_logic/modules/map_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/mutations_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using testing::HasSubstr;

class Technology : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        HoldWaves();
    }

    void Open(std::string_view script) {
        Play("tap OpenTechnology");
        Play(script);
    }

    static BigInteger Gems() { return Get<MoneyModule>().Hard(); }
    static int Mutations() { return Get<MutationsModule>().GetMutationsReceivedCount(); }
};

TEST_F(Technology, TheFirstMutationIsFreeAndTheNextIsPaidAndReported) {
    // Enough for one paid mutation but not two: the first is free, the second takes 50 and leaves
    // 10, so the third tap must open no dialog.
    Get<MoneyModule>().State.Hard = 60;
    Open(
        "expect Empty\n tap BuyMutation\n tap Choose\n expect-no Empty\n expect Owned \"None yet\"\n expect "
        "BuyMutation 50");
    EXPECT_EQ(Gems(), 60);

    Play("tap BuyMutation\n tap Choose\n tap BuyMutation\n expect-no ChooseMutationDialog");
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Mutations(), 2);

    Get<ChallengesController>().SendData();
    // The free mutation counts toward the number received, which gives 2, but adds nothing to the
    // gems spent, which stay at 50.
    EXPECT_EQ(Get<AchievementsModule>().GetProgress("mutations"), 2);
    EXPECT_EQ(Get<AchievementsModule>().GetProgress("spend_gems"), 50);
    EXPECT_EQ(Get<AchievementsModule>().GetProgress("spend_on_mutations"), 50);
}

TEST_F(Technology, ACancelledPurchaseLeavesNothingBehindForTheNextChoice) {
    Open("tap BuyMutation\n back\n expect-no ChooseMutationDialog\n back");
    // Opened directly, with no purchase and no close action. If the cancelled purchase had left
    // its own action behind, choosing a card here would grant a mutation.
    Get<UIManager>().Show<ChooseMutationDialog>(GuiScreenType::Dialog);
    Play("back\n expect-no Close\n tap Choose");
    EXPECT_EQ(Mutations(), 0);
}

TEST_F(Technology, APanelGrowsWithItsLinesAndRoundsHalvesToEven) {
    Get<MutationsModule>().State.EntityMutations.push_back({"Ship", "Flagship", {}});
    // A reference into the last entry, valid as long as EntityMutations does not grow.
    auto& mutations = Get<MutationsModule>().State.EntityMutations.back().Mutations;
    // Both values are halves at one decimal: 12.25 goes down to 12.2 and 12.35 up to 12.4, each to
    // the even digit. Rounding halves up would show 12.3 for the first.
    mutations.push_back({"Health", Decimal::Parse("12.25")});
    mutations.push_back({"Armor", Decimal::Parse("12.35")});

    Open(
        "expect Flagship \"+12.2% flagship hull\"\n expect Flagship \"+12.4% flagship armour\"\n expect Units \"None "
        "yet\"");
    // Two lines make the panel 210 high and the single "None yet" line makes it 150, so one more
    // line adds 60.
    EXPECT_EQ(RectTransform::Of(*FindShown("Rows/Flagship").at(0)).Size().y, 210);
    EXPECT_EQ(RectTransform::Of(*FindShown("Rows/Units").at(0)).Size().y, 150);
}

TEST_F(Technology, ASkillIsLearnedUntilTheMapHoldsItBack) {
    Give({.Technology = 100});
    Open(
        "tap SkillTreeTab\n tap SurvivalInstincts\n expect-no CurrentLevel\n expect NextLevel +20%\n expect BuySkill "
        "4");
    // Each level adds 20% and costs 4 more than the one before: 4, 8, then 12.
    Play("tap BuySkill\n expect CurrentLevel +20%\n expect NextLevel +40%\n expect BuySkill 8");
    // The last tap lands on a button that names the map condition instead of a price. The level
    // must stay at 2 although 88 Technology are left.
    Play("tap BuySkill\n expect BuySkill \"map level 2\"\n expect NextLevel \"map level 2\"\n tap BuySkill");
    EXPECT_EQ(Get<SkillTreeModule>().GetSkillLevel("SurvivalInstincts"), 2);

    Play("back");
    // Capturing every point meets the map condition whatever map level a skill asks for.
    for (const MapPointDef& point : Get<Definitions>().MapPointDefs) {
        Get<MapModule>().State.CapturedPoints.push_back({.Id = point.Id});
    }
    // The screen opens on the mutations page again, even though it was left on the skill tree.
    Open("expect MutationsPage\n tap SkillTreeTab\n expect NextLevel +60%\n expect BuySkill 12");
}

TEST_F(Technology, MissingTechnologyIsBoughtForGems) {
    Give({.Hard = 500});
    const BigInteger before = Gems();
    // No skill is tapped first, so the purchase goes to the one selected at opening, QuickStart.
    // ButtonB accepts paying gems for the missing Technology.
    Open("tap SkillTreeTab\n tap BuySkill\n tap ButtonB\n expect CurrentLevel");
    EXPECT_EQ(Get<SkillTreeModule>().GetSkillLevel("QuickStart"), 1);
    EXPECT_LT(Gems(), before);
}

TEST_F(Technology, SkillsDescribeTheirSecondValueEachInItsOwnWay) {
    Get<GenerationModule>().State.Generation = 3;
    // Level 6 is the last one for QuickStart, so the button says Max and no next level is shown.
    Get<SkillTreeModule>().State.ActiveSkills.push_back({"QuickStart", 6});
    Open("tap SkillTreeTab\n expect BuySkill Max\n expect-no NextLevel");

    const auto screen = FindShown("SkillsPage").at(0)->GetComponent<SkillTreeScreen>();
    const std::pair<const char*, const char*> cases[] = {{"QuickStart", "first 20 "},
                                                         {"HeavyLaser", "+12% damage for 5 s"},
                                                         {"Damagecontrol", "50% faster below 50%"},
                                                         {"HardenedHull", "(+4% "}};
    for (auto [id, text] : cases) {
        // The text is asked for directly, which spares a tap on each skill. Matching a part of it
        // leaves the rest of the wording free to change.
        EXPECT_THAT(screen->GetDescription(Get<Definitions>().SkillTreeDefs.At(id), 2), HasSubstr(text));
    }
}

}  // namespace
}  // namespace ironwake
