/*
 * Checks the rules of a conflict between two teams: what the validators report, which nodes a team
 * can reach, when a point of interest may be deployed, and the number of each API call.
 * SoundConflict builds a state that passes validation, and the validation and reachability tests
 * start from it. A validation case then spoils one part of a fresh copy, so the messages it
 * collects come from that change alone.
 */
#include <gmock/gmock.h>

#include "server/conflict/deployed_points_of_interest.h"
#include "server/conflict/global_conflict_api.h"
#include "server/conflict/global_conflict_extensions.h"
#include "server/conflict/validators.h"

namespace ironwake::GlobalConflict {
namespace {

using testing::ElementsAre;

constexpr TimeSpan kHour{kTicksPerHour};

// Two bases, with a captured node and a neutral one in a line between them.
GlobalConflictState SoundConflict() {
    GlobalConflictState state{.Id = "strait", .Teams = {"A", "B"}, .GeneralsCount = 1};
    state.MaxPointsOfInterestAtNode = state.MaxSameTypePointsOfInterestAtNode = 1;
    state.Map = MapState{"chart"};
    // Links need not be mutual to pass validation: node 1 lists 3, but 3 lists just 2 and 4, and
    // node 4 lists none. The bases sit at -1 and 1 across the map, and both positions are
    // accepted.
    state.Map->Nodes = {
        {.Id = 1, .BaseForTeam = "A", .PositionX = -1, .LinkedNodes = {2, 3}, .NodeStatus = NodeStatus::Base},
        {.Id = 2, .WinPoints = 1, .LinkedNodes = {1, 3}, .NodeStatus = NodeStatus::Captured, .Owner = "A"},
        {.Id = 3, .WinPoints = 1, .LinkedNodes = {2, 4}},
        {.Id = 4, .BaseForTeam = "B", .PositionX = 1, .NodeStatus = NodeStatus::Base},
    };
    state.Stages = {{StageType::Donation, kHour}, {StageType::Battle, kHour}, {StageType::Final, kHour}};
    // The level and the bonus below it match in both team flag and number. A level without such a
    // partner is reported.
    state.DonationBonusLevels = {{.Level = 2, .Team = true}};
    state.DonationBonuses = {{.Team = true, .Level = 2}};
    state.PointsOfInterest = {{.Id = "fort", .BonusTime = kHour, .DeployCooldown = kHour, .GeneralLevel = 1}};
    state.PointsOfInterest[0].Bonuses.push_back({});
    state.Quests = {{.Id = "raid", .ClientType = "sink", .ActiveTime = kHour, .DeployCooldown = kHour, .Weight = 1}};
    return state;
}

TEST(GlobalConflict, TheValidatorsNameEachFault) {
    using State = GlobalConflictState;
    // The lambdas capture nothing, so they convert to plain function pointers. Each is paired with
    // the messages it must cause, in order, and an empty list means the state is valid.
    const std::pair<void (*)(State&), std::vector<std::string>> cases[] = {
        {[](State&) {}, {}},
        {[](State& s) { s.Map->Nodes[2].PositionY = 1.0001f; }, {"3 position (0,1.0001) is out of the map."}},
        {[](State& s) { s.Map->Nodes[3].BaseForTeam = "C"; },
         {"B dont have base node (Node Status).", "Node#4.BaseForTeam has invalid value 'C'."}},
        {[](State& s) {
             // Both team entries for level 1 lack a bonus and are reported separately, while team
             // level 2 has one and passes. The personal level 0 is reported twice, for its missing
             // bonus and for being zero.
             s.DonationBonusLevels = {{1, true}, {1, true}, {2, true}, {0, false}};
         },
         {"Team donation level 1 dont has bonuses.", "Team donation level 1 dont has bonuses.",
          "Personal donation level 0 dont has bonuses.",
          "Donation level can't have zero level. Start assign levels from 1."}},
        {[](State& s) { s.Stages.pop_back(); },
         {"ValidateStages validator failed with error The donation, battle or final stage is missing\n"}},
        {[](State& s) { s.PointsOfInterest[0].BonusTime = s.PointsOfInterest[0].DeployCooldown = {}; },
         {"fort deploy time can't be 0", "fort deploy time can't be 0"}},
        {[](State& s) {
             // The copy is made before the levels are set, so the two quests differ in level
             // alone. With levels 1 and 3, the lowest is not 0 and 2 is missing between them.
             s.Quests.push_back(s.Quests[0]);
             s.Quests[0].QuestLevel = 1;
             s.Quests[1].QuestLevel = 3;
         },
         {"Quest level 0 must be minimum level", "Quest level 2 is missed in the sequence."}},
    };
    for (const auto& [spoil, expected] : cases) {
        State state = SoundConflict();
        spoil(state);
        ValidatorMessageCollection messages;
        EXPECT_EQ(GlobalConflictValidatorDummy().IsValid(state, messages), expected.empty());

        std::vector<std::string> texts;
        for (const ValidatorMesage& message : messages) texts.push_back(message.Message);
        // Comparing whole lists makes the order and the repeats of messages count too.
        EXPECT_EQ(texts, expected);
    }
}

TEST(GlobalConflict, EveryLinkFromAHeldNodeCountsButNoBase) {
    const GlobalConflictState state = SoundConflict();
    const auto reachable = [&](bool includeOwned) {
        std::vector<int> ids;
        for (const NodeState* node : GetReachableNodes(state, "A", includeOwned)) ids.push_back(node->Id);
        return ids;
    };
    // Team A holds nodes 1 and 2. Node 1 lists 2 and 3, and node 2 lists 1 and 3, so dropping base
    // 1 leaves 2, 3, 3. Node 3 appears once for each link that leads to it.
    EXPECT_THAT(reachable(true), ElementsAre(2, 3, 3));
    EXPECT_THAT(reachable(false), ElementsAre(3, 3));
    EXPECT_THROW(GetNode(state, 9), std::out_of_range);
}

TEST(GlobalConflict, APointIsDeployedUntilItMayBeDeployedAgain) {
    const DateTime due = DateTime::UnixEpoch();
    const PointOfInterest fort{.Id = "fort", .NodeId = 2, .OwnerTeam = "A", .NextDeploy = due, .GeneralLevel = 1};
    const PlayerState general{.TeamId = "A", .GeneralLevel = 1};
    const PlayerState sailor{.TeamId = "A"};

    // The moment due itself already counts as no longer deployed, which is also when the next
    // deployment is allowed. The fort stands at node 2, so asking about node 3 gives false even an
    // hour earlier.
    EXPECT_TRUE(IsDeployed(fort, due - kHour) && !IsDeployed(fort, due - kHour, 3) && !IsDeployed(fort, due));
    EXPECT_TRUE(IsDeployable(fort, &general, due) && !IsDeployable(fort, &general, due - kHour));
    // The sailor is on the right team but has no general level set, and the fort asks for 1. A
    // null player is refused without an error.
    EXPECT_FALSE(IsDeployable(fort, &sailor, due) || IsDeployable(fort, nullptr, due));

    DeployedPointsOfInterest deployed;
    deployed.AddDeployed(fort, true, due + TimeSpan{1});
    deployed.AddDeployed(fort, true, due);
    EXPECT_EQ(deployed.Count(), 1u);
    // The lookup needs both the point and its team to match.
    EXPECT_TRUE(deployed.HasTeamPoi("fort", "A") && !deployed.HasTeamPoi("fort", "B"));
}

TEST(GlobalConflict, TheApiStartsWithNoServerAndCodesEachCallByGroup) {
    const GlobalConflictApi api;
    EXPECT_FALSE(api.ConflictsScheduleApi || api.PlayersApi || api.DonationApi || api.BattleApi ||
                 api.LeaderboardsApi || api.ConflictResultsApi || api.PointOfInterestApi || api.DebugApi);

    using namespace GlobalConflictApiTypes;
    // Each group starts at its own hundred and counts up by one, so Players::SetName, the fourth
    // call of the second group, is 203. Reordering calls within a group would show up here if
    // their values follow their order.
    const std::pair<int32_t, int32_t> codes[] = {
        {int32_t(ConflictsSchedule::GetCurrentConflict), 100},
        {int32_t(Players::Register), 200},
        {int32_t(Players::GetPlayer), 201},
        {int32_t(Players::GetTeamPlayersStat), 202},
        {int32_t(Players::SetName), 203},
        {int32_t(DonationStage::Donate), 300},
        {int32_t(Battle::RegisterBattleResult), 400},
        {int32_t(Leaderboards::GetDonationTopMyPosition), 500},
        {int32_t(Leaderboards::GetDonationTop), 501},
        {int32_t(Leaderboards::GetWinPointsTopMyPosition), 502},
        {int32_t(Leaderboards::GetWinPointsTop), 503},
        {int32_t(ConflictResults::GetResult), 600},
        {int32_t(PointsOfInterest::GetTeamPointsOfInterest), 700},
        {int32_t(PointsOfInterest::DeployPointOfInterestAsync), 701},
        {int32_t(Debug::AddTime), 800},
        {int32_t(Debug::StartConflictById), 801},
        {int32_t(Debug::StartConflictByProto), 802},
        {int32_t(Debug::ListConflictPrototypes), 803},
    };
    for (auto [code, expected] : codes) EXPECT_EQ(code, expected);
}

}  // namespace
}  // namespace ironwake::GlobalConflict
