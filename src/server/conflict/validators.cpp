/*
 * Checks a conflict definition and collects readable errors. GlobalConflictValidatorDummy passes
 * the state through seven validators, which share one message collection and report through
 * Findings. Wrong values become messages, while a definition that cannot be walked, such as one
 * with a nil list, throws. Run turns that exception into one more error, so a broken part does not
 * hide the findings of the other validators. Validators called directly let the exception through
 * to the caller.
 */
#include "server/conflict/validators.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/format.h"
#include "base/ordered_map.h"
#include "base/type_name.h"

namespace ironwake::GlobalConflict {

namespace {

// Adds an error for each thing that a check finds to be so.
struct Findings {
    // Held by reference, so the findings land in the caller's collection, which must outlive this
    // object.
    ValidatorMessageCollection& Messages;

    // Formatting happens only when isSo is true, but the arguments are evaluated by the caller
    // either way. They must therefore be valid even when there is nothing to report.
    void If(bool isSo, std::string_view pattern, const auto&... values) const {
        if (isSo) Messages.Add(MessageLevel::Error, Format(pattern, values...));
    }
};

// Separates a nil list, which throws, from an empty one, which passes and is left to the caller to
// judge. The result refers to the list itself and is not a copy.
template <class T>
const std::vector<T>& Present(const NilableList<T>& list) {
    if (list.IsNil()) throw std::invalid_argument("A list of " + std::string(TypeName<T>()) + " is missing");
    return list;
}

const std::vector<NodeState>& NodesOf(const GlobalConflictState& state) {
    return Present(state.Map.value().Nodes);
}

// Gives a plain string for formatting and comparing. Nil and empty come out the same, so test
// IsNil first where the difference matters.
std::string TextOf(const NilableString& text) {
    return text;
}

// A linear search by equality. The projection lets callers look for a member's value, such as a
// stage's Id, without building an element to compare with.
template <class Range, class Value, class Projection = std::identity>
bool Has(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != range.end();
}

// Matches level definitions against bonuses in both directions, for either team or personal
// donations. With levels 1, 2 and bonuses at 1, 1, 4, it reports level 2 as having no bonuses and
// level 4 as having no definition.
void CheckDonationLevels(const GlobalConflictState& state, bool team, const Findings& error) {
    std::vector<int32_t> levels;
    for (const DonationBonusLevels& level : state.DonationBonusLevels) {
        if (level.Team == team) levels.push_back(level.Level);
    }
    std::vector<int32_t> bonusLevels;
    for (const DonationBonus& bonus : state.DonationBonuses) {
        // Several bonuses may share a level, so each level is kept once and a missing definition
        // is reported once, not once per bonus.
        if (bonus.Team == team && !Has(bonusLevels, bonus.Level)) bonusLevels.push_back(bonus.Level);
    }

    const std::string kind = team ? "Team" : "Personal";
    for (const int32_t level : levels)
        error.If(!Has(bonusLevels, level), kind + " donation level {0} dont has bonuses.", level);
    for (const int32_t level : bonusLevels) {
        error.If(!Has(levels, level), kind + " donation bonus for level {0} defined by has no level definition.",
                 level);
    }
}

// Returns the period of the first stage of this type. A missing stage throws, which ends the
// calling check at that point.
TimeSpan PeriodOf(const std::vector<StageDef>& stages, StageType type) {
    const auto stage = std::ranges::find(stages, type, &StageDef::Id);
    if (stage == stages.end()) throw std::invalid_argument("The donation, battle or final stage is missing");
    return stage->Period;
}

// Findings added before an exception stay in the collection, and the exception's text follows them
// as an error. The answer of IsValid is ignored because it also counts errors left by earlier
// validators.
template <class Validator>
void Run(const GlobalConflictState& state, ValidatorMessageCollection& messages) {
    try {
        Validator().IsValid(state, messages);
    } catch (const std::exception& error) {
        messages.Add(MessageLevel::Error,
                     std::string(TypeName<Validator>()) + " validator failed with error " + error.what() + "\n");
    }
}

}  // namespace

int ValidatorMessageCollection::CountByLevel(MessageLevel level) const {
    // The projection compares only the Level of each message. The cast is needed because count
    // returns a wider signed type.
    return static_cast<int>(std::ranges::count(*this, level, &ValidatorMesage::Level));
}

void ValidateBasics::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    const Findings error{messages};
    error.If(state.Id.empty(), "Conflict ID not set");
    error.If(state.PrizePlaces <= 0, "PrizePlaces must be greater than 0");
    error.If(state.PrizesCount <= 0, "PrizesCount must be greater than 0");
    error.If(state.MaxPointsOfInterestAtNode <= 0, "MaxPointsOfInterestAtNode must be greater than 0");
    error.If(state.MaxSameTypePointsOfInterestAtNode <= 0, "MaxSameTypePointsOfInterestAtNode must be greater than 0");
    error.If(state.Map.value().TextureId.empty(), "Map ID not set");
    for (const NodeState& node : NodesOf(state)) {
        // Both coordinates run from -1 to 1 with the limits included: 1 is on the map, 1.01 is
        // not.
        const bool isOutside = std::abs(node.PositionX) > 1 || std::abs(node.PositionY) > 1;
        error.If(isOutside, "{0} position ({1},{2}) is out of the map.", node.Id, node.PositionX, node.PositionY);
    }
    // A second pass keeps all position errors ahead of all WinPoints errors. Merging the loops
    // would change the order of the messages.
    for (const NodeState& node : NodesOf(state)) {
        error.If(node.WinPoints == 0 && node.NodeStatus != NodeStatus::Base, "{0} WinPoints = 0", node.Id);
    }
}

void ValidateBaseNodeForTeam::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    const Findings error{messages};
    for (const NodeState& node : NodesOf(state)) {
        error.If(node.NodeStatus == NodeStatus::Base && node.BaseForTeam.empty(), "Set BaseForTeam for Node#{0}.",
                 node.Id);
    }

    const std::vector<std::string>& teams = Present(state.Teams);
    // A set drops repeats, so A, B, A gives 2 names against 3 entries and throws. The search for
    // each team's base is then skipped.
    if (std::set(teams.begin(), teams.end()).size() != teams.size())
        throw std::invalid_argument("A team is listed twice");
    for (const std::string& team : teams) {
        const auto isItsBase = [&](const NodeState& node) {
            // Without the nil test, a node with no BaseForTeam would count as the base of a team
            // whose name is empty, since TextOf turns nil into empty text.
            return !node.BaseForTeam.IsNil() && TextOf(node.BaseForTeam) == team;
        };
        error.If(std::ranges::none_of(NodesOf(state), isItsBase), "{0} dont have base node (Node Status).", team);
    }
}

void ValidateTeams::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    const Findings error{messages};
    const std::vector<std::string>& teams = Present(state.Teams);
    // Stops here because, with no teams to compare with, every BaseForTeam that is set would be
    // reported as invalid too.
    if (teams.empty()) return error.If(true, "Conflict must have at least one team");

    for (const NodeState& node : NodesOf(state)) {
        const std::string team = node.BaseForTeam;
        // An empty or nil BaseForTeam passes here; ValidateBaseNodeForTeam is the one that demands
        // it on base nodes.
        error.If(!team.empty() && !Has(teams, team), "Node#{0}.BaseForTeam has invalid value '{1}'.", node.Id, team);
    }
}

void ValidateDonationBonusLevels::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    const Findings error{messages};
    // Without a donation stage, leftover levels or bonuses are errors themselves, and the checks
    // below, which expect both lists to be filled, are skipped.
    if (!Has(Present(state.Stages), StageType::Donation, &StageDef::Id)) {
        error.If(!Present(state.DonationBonusLevels).empty(),
                 "Conflict dont has 'donation' stage but defines donation levels. Remove donations from conflict or "
                 "switch on donation stage");
        error.If(!Present(state.DonationBonuses).empty(),
                 "Conflict dont has 'donation' stage but defines donation bonuses. Remove donations from conflict or "
                 "switch on donation stage");
        return;
    }

    error.If(Present(state.DonationBonusLevels).empty(),
             "No donation bonus levels defined. Switch off donation stage or define levels.");
    error.If(Present(state.DonationBonuses).empty(),
             "No donation bonuses defined. Switch off donation stage or define dontion bonuses.");
    // These run even if one list is empty. Each level in the other list is then reported in
    // addition to the general message above.
    CheckDonationLevels(state, true, error);
    CheckDonationLevels(state, false, error);
    // Searches team and personal entries together, so any number of zero levels gives one message
    // per list.
    error.If(Has(state.DonationBonusLevels, 0, &DonationBonusLevels::Level),
             "Donation level can't have zero level. Start assign levels from 1.");
    error.If(Has(state.DonationBonuses, 0, &DonationBonus::Level),
             "Donation bonus can't have zero level. Start assign levels from 1.");
}

void ValidateStages::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    const Findings error{messages};
    const std::vector<StageDef>& stages = Present(state.Stages);
    if (stages.empty()) return error.If(true, "Conflict must contain 'battle' and 'final' stages.");

    // All three periods are fetched before the first is judged, so a missing stage throws before
    // any period error is added.
    const TimeSpan donation = PeriodOf(stages, StageType::Donation);
    const TimeSpan battle = PeriodOf(stages, StageType::Battle);
    const TimeSpan last = PeriodOf(stages, StageType::Final);
    error.If(donation.Ticks <= 0, "Donation stage period is invalid.");
    error.If(battle.Ticks <= 0, "Battle stage period is invalid.");
    error.If(last.Ticks <= 0, "Final stage period is invalid.");
}

void ValidatePointOfInterest::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    const Findings error{messages};
    const std::vector<PointOfInterest>& points = Present(state.PointsOfInterest);
    for (const PointOfInterest& poi : points)
        error.If(Present(poi.Bonuses).empty(), "{0} has no bonuses defined", TextOf(poi.Id));
    // Loops over pointers to members, so every point's DeployCooldown is checked before any
    // BonusTime. This order is visible in the messages.
    for (const auto period : {&PointOfInterest::DeployCooldown, &PointOfInterest::BonusTime}) {
        for (const PointOfInterest& poi : points)
            error.If((poi.*period).Ticks <= 0, "{0} deploy time can't be 0", TextOf(poi.Id));
    }

    if (state.GeneralsCount < 0) throw std::invalid_argument("GeneralsCount is negative");
    // Each general level from 1 to GeneralsCount needs a point: with a count of 3 and points for 1
    // and 3, level 2 is reported. A count of 0 asks for none. The 64-bit counter can step past the
    // largest 32-bit value.
    for (int64_t level = 1; level <= state.GeneralsCount; ++level) {
        error.If(!Has(points, level, &PointOfInterest::GeneralLevel),
                 "PointOfInterest for general lvl {0} not defined. Remove generals or add PointOfInterest for each "
                 "general level",
                 level);
    }
}

void ValidateQuests::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    const Findings error{messages};
    const std::vector<NodeQuest>& quests = Present(state.Quests);
    // Having no quests is valid. The return also protects minmax below, which must not be given an
    // empty range.
    if (quests.empty()) return;
    for (const NodeQuest& quest : quests) error.If(quest.Id.empty(), "Quest has no name.");

    // Sums the weights by quest level in 64 bits, leaving room for totals beyond 32 bits. One
    // quest of weight 0 is fine as long as its level's total is not 0.
    OrderedMap<int32_t, int64_t> weights;
    for (const NodeQuest& quest : quests) weights[quest.QuestLevel] += quest.Weight;
    for (const auto& [level, weight] : weights)
        error.If(weight == 0, "Total weight of all quests t lvl {0} is 0.", level);

    const auto [lowest, highest] = std::ranges::minmax(quests, {}, &NodeQuest::QuestLevel);
    error.If(lowest.QuestLevel != 0, "Quest level 0 must be minimum level");
    // Looks for gaps between the lowest and highest level. Levels 0, 1, 3 report 2. Levels 2, 4
    // report only 3 here, as the missing start is covered by the minimum check above. The highest
    // level is known to exist, so the loop stops before it.
    for (int32_t level = lowest.QuestLevel; level < highest.QuestLevel; ++level) {
        error.If(!weights.Contains(level), "Quest level {0} is missed in the sequence.", level);
    }

    for (const NodeQuest& quest : quests) {
        error.If(quest.ClientType.empty(), "Quest {0}. Set quest Type.", TextOf(quest.Id));
        error.If(quest.ActiveTime.Ticks <= 0, "Quest {0} active time can't be zero", TextOf(quest.Id));
        error.If(quest.DeployCooldown.Ticks <= 0, "Quest {0} de[loy cooldown can't be zero", TextOf(quest.Id));
    }
}

// The order of the calls sets the order of the messages. An exception becomes an error in the
// collection, so IsValid on this validator answers false for it instead of throwing.
void GlobalConflictValidatorDummy::Check(const GlobalConflictState& state, ValidatorMessageCollection& messages) const {
    Run<ValidateBasics>(state, messages);
    Run<ValidateBaseNodeForTeam>(state, messages);
    Run<ValidateTeams>(state, messages);
    Run<ValidateDonationBonusLevels>(state, messages);
    Run<ValidateStages>(state, messages);
    Run<ValidatePointOfInterest>(state, messages);
    Run<ValidateQuests>(state, messages);
}

}  // namespace ironwake::GlobalConflict
