/*
 * Claims finished achievements and daily challenges, and buys skills from the cheapest up. Both
 * errands ask the rules modules first and open a screen only when there is something to claim or
 * buy; their loops are capped, so a button that stays usable can't hold the player for good.
 */
#include "driver/autoplay/errands.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/achievements_module.h"
#include "shared_logic/modules/daily_challenge_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake::Autoplay {

namespace {

constexpr int kMostTapsATrip = 20;

void ClaimAll(Hands& hands, std::string_view tabName) {
    if (!hands.Tap(tabName)) return;
    // Ends when no "Claim" button can be tapped. Dialogs are dismissed after each claim, as they
    // could cover the next button.
    for (int count = 0; count < kMostTapsATrip && hands.Tap("Claim"); ++count) DismissDialogs(hands);
}

const SkillTreeDef* CheapestSkill() {
    const SkillTreeModule& skills = Look<SkillTreeModule>();
    const SkillTreeDef* cheapest = nullptr;
    for (const SkillTreeDef& def : Look<Definitions>().SkillTreeDefs) {
        if (!def.IsActive || !skills.CanPurchase(def.Id)) continue;
        // Of equally cheap skills, the first in the table stays.
        if (!cheapest || skills.GetSkillCost(def.Id) < skills.GetSkillCost(cheapest->Id)) cheapest = &def;
    }
    return cheapest;
}

}  // namespace

void ClaimRewards(Hands& hands) {
    const bool hasAchievement = Look<AchievementsModule>().CanClaimCount() > 0;
    const bool hasChallenge = Look<DailyChallengeModule>().CanClaimCount() > 0;
    if (!(hasAchievement || hasChallenge) || !hands.Open("OpenAchievements")) return;

    if (hasAchievement) ClaimAll(hands, "AchievementsTab");
    if (hasChallenge) ClaimAll(hands, "DailyTab");
}

void BuySkills(Hands& hands) {
    if (!Look<TutorialController>().IsFinished("SkillTree", 0) || !CheapestSkill()) return;
    if (!hands.Open("OpenTechnology") || !hands.Tap("SkillTreeTab")) return;

    for (int count = 0; count < kMostTapsATrip; ++count) {
        // Chosen again after each purchase, which can change what may be bought next.
        const SkillTreeDef* skill = CheapestSkill();
        if (!skill || !hands.Tap(skill->Id) || !hands.Tap("BuySkill")) return;
    }
}

}  // namespace ironwake::Autoplay
