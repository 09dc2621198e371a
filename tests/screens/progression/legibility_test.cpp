/*
 * Walks through the technology, mutation, achievements and settings screens in English and Russian
 * and runs the text check on each. Mutations and skills are handed out first so that the panels
 * carry their texts.
 */
#include "base/format.h"
#include "foundation/localization/localization.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

using ProgressionTexts = GameTest;

// At 4:3, where there is the least room.
TEST_F(ProgressionTexts, FitInBothLanguages) {
    // Set before Restart, so that the game comes up again at this width.
    Options.Width = 960;
    Restart();
    HoldWaves();
    for (const MutationDef& def : Get<Definitions>().MutationDefs)
        SharedLogicCommand::MutationsModule::AddMutation(def.Id);
    for (const SkillTreeDef& def : Get<Definitions>().SkillTreeDefs) {
        // Written straight into the state, which needs neither Technology nor map progress. At
        // level 1 a skill has a current value to show.
        Get<SkillTreeModule>().State.ActiveSkills.push_back({def.Id, 1});
    }

    const auto check = [this](std::string_view button, std::string_view screen) {
        Play(Format("tap {0}\n wait 0.3\n check-texts {1}", button, screen));
    };
    for (const char* locale : {"en_US", "ru_RU"}) {
        // Names the locale in the message of a check that fails inside the loop.
        SCOPED_TRACE(locale);
        Get<ILocalization>().SetCurrentLocale(locale);
        check("OpenTechnology", "TechnologyScreen");
        check("BuyMutation", "ChooseMutationDialog");
        Play("back\n tap SkillTreeTab");
        for (const SkillTreeDef& def : Get<Definitions>().SkillTreeDefs) {
            if (def.IsActive) check(def.Id, "TechnologyScreen");
        }
        Play("back");
        check("OpenAchievements", "AchievementsDialog");
        check("DailyTab", "AchievementsDialog");
        Play("back");
        check("OpenSettings", "SettingsScreen");
        Play("back");
    }
}

}  // namespace
}  // namespace ironwake
