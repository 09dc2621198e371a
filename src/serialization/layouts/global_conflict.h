/*
 * Describes a conflict as nested plain structs that hold data and no game logic.
 * GlobalConflictState is the root: it owns the map with its nodes, the stages, the donation levels
 * and bonuses, the points of interest, the quests and the team standings. PlayerState and
 * TeamPlayersStat stand outside that tree and refer to a conflict by ConflictId. Each struct lists
 * its members once, in a static Fields template that hands a number, a name and a reference to a
 * callable, so the same list can serve a reader and a writer. A member left out of Fields is
 * invisible to both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/decimal.h"
#include "serialization/nilable.h"

// A global conflict is a contest between teams of players for a map of linked nodes. The server runs it; members
// without a note are carried for it unchanged.

namespace ironwake::GlobalConflict {

// Enumerators are numbered by position, so Neutral is 0 and is what NodeStatus{} gives. Inserting
// one before the end shifts the numbers of those after it.
enum class NodeStatus { Neutral, Base, Captured };

enum class TeamAssignType { None, BasicAuto };

// Unknown comes first so that a StageDef whose Id was never filled in does not pass for a real
// stage.
enum class StageType { Unknown, Cooldown, Donation, Battle, Final };

enum class DonationBonusType { Unpecified, TeamPointsBuff };

enum class PointOfInterestServerLogic { None, CaptureInterest };

// One place on the map that teams fight for.
struct NodeState {
    int32_t Id = 0;
    NilableString GameMode = kNil;
    NilableString GameMap = kNil;
    NilableString BaseForTeam = kNil;
    int32_t WinPoints = 0;
    int32_t LosePoints = 0;
    int32_t NeutralThreshold = 0;
    int32_t CaptureThreshold = 0;
    int32_t CaptureBonus = 0;
    int32_t CaptureLimit = 0;
    int32_t ResultPoints = 0;
    float SupportBonus = 0;
    float BattleBonus = 0;
    float RewardBonus = 0;
    NilableString ContentBonus = kNil;
    float PositionX = 0;  // Both from -1 to 1.
    float PositionY = 0;
    // Holds NodeState::Id values, not positions in MapState::Nodes, so reordering that list leaves
    // the links intact. Each node keeps its own list: 4 in the list of node 3 says nothing about
    // the way from 4 to 3.
    NilableList<int32_t> LinkedNodes = kNil;  // The ids of the nodes reachable from here.
    // The type is written with its namespace because the member has the same name; inside the
    // struct the plain name means the member.
    GlobalConflict::NodeStatus NodeStatus{};
    NilableMap<std::string, int32_t> TeamPoints = kNil;
    NilableString Owner = kNil;
    // PointOfInterest::NodeId records a link the other way. The two are stored separately, so
    // changing one does not change the other.
    NilableString PointOfInterestId = kNil;

    // self is deduced, so a const object yields const references for writing and a mutable one
    // yields references that can be filled. The callable must accept every member type used here:
    // integers, floats, strings, a list, a map and an enum. Numbers must stay unique within the
    // struct; 0 to 21 are taken, so a further member would get 22.
    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "GameMode", self.GameMode);
        field(2, "GameMap", self.GameMap);
        field(3, "BaseForTeam", self.BaseForTeam);
        field(4, "WinPoints", self.WinPoints);
        field(5, "LosePoints", self.LosePoints);
        field(6, "NeutralThreshold", self.NeutralThreshold);
        field(7, "CaptureThreshold", self.CaptureThreshold);
        field(8, "CaptureBonus", self.CaptureBonus);
        field(9, "CaptureLimit", self.CaptureLimit);
        field(10, "ResultPoints", self.ResultPoints);
        field(11, "SupportBonus", self.SupportBonus);
        field(12, "BattleBonus", self.BattleBonus);
        field(13, "RewardBonus", self.RewardBonus);
        field(14, "ContentBonus", self.ContentBonus);
        field(15, "PositionX", self.PositionX);
        field(16, "PositionY", self.PositionY);
        field(17, "LinkedNodes", self.LinkedNodes);
        field(18, "NodeStatus", self.NodeStatus);
        field(19, "TeamPoints", self.TeamPoints);
        field(20, "Owner", self.Owner);
        field(21, "PointOfInterestId", self.PointOfInterestId);
    }
};

struct MapState {
    NilableString TextureId = kNil;
    // Left to the list's own default instead of starting from kNil as TextureId does.
    NilableList<NodeState> Nodes;

    static void Fields(auto& self, auto&& field) {
        field(0, "TextureId", self.TextureId);
        field(1, "Nodes", self.Nodes);
    }
};

// One stage of the conflict's schedule.
struct StageDef {
    // Names the kind of stage, not the entry: two Battle stages in one schedule share this value,
    // and only their places in the list and their periods can tell them apart.
    StageType Id{};
    TimeSpan Period;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "Period", self.Period);
    }
};

// One level that donations can reach.
struct DonationBonusLevels {
    int32_t Level = 0;
    bool Team = false;  // For the whole team rather than one player.
    // Level and Team also appear in DonationBonus, and a bonus can be matched with its threshold
    // by that pair. Level alone is not enough, since a team level 2 and a player level 2 can both
    // exist.
    int32_t Threshold = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Level", self.Level);
        field(1, "Team", self.Team);
        field(2, "Threshold", self.Threshold);
    }
};

// What a donation level grants.
struct DonationBonus {
    NilableString ClientType = kNil;
    // Starts as Unspecified. It is stored apart from ClientType, so setting one tag leaves the
    // other as it was.
    DonationBonusType ServerType{};
    bool Team = false;
    Decimal Value;
    int32_t Level = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "ClientType", self.ClientType);
        field(1, "ServerType", self.ServerType);
        field(2, "Team", self.Team);
        field(3, "Value", self.Value);
        field(4, "Level", self.Level);
    }
};

struct PointOfInterestBonus {
    NilableString ClientType = kNil;
    PointOfInterestServerLogic ServerType{};
    Decimal Value;

    static void Fields(auto& self, auto&& field) {
        field(0, "ClientType", self.ClientType);
        field(1, "ServerType", self.ServerType);
        field(2, "Value", self.Value);
    }
};

// A bonus that a team deploys on a node.
struct PointOfInterest {
    NilableString Id = kNil;
    // Since 0 means not placed, a node whose Id is 0 cannot be referred to from here, although 0
    // is also the value NodeState::Id starts with.
    int32_t NodeId = 0;              // 0 or less while it is not placed.
    NilableString OwnerTeam = kNil;  // Empty when any team may deploy it.
    // Two lengths, followed by two moments. The moments are stored, not worked out from the
    // lengths on reading, so changing a length leaves an expiry or a next deployment that is
    // already set where it was.
    TimeSpan BonusTime;
    TimeSpan DeployCooldown;
    DateTime BonusExpiryDate;
    DateTime NextDeploy;
    // With 2 here, a player whose GeneralLevel is 3 is refused just as one with 1 is: a higher
    // level does not include the lower ones.
    int32_t GeneralLevel = 0;  // Above 0, only a general of exactly this level may deploy it.
    bool Auto = false;         // Never deployed by a player.
    NilableList<PointOfInterestBonus> Bonuses = kNil;
    NilableString Type = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "NodeId", self.NodeId);
        field(2, "OwnerTeam", self.OwnerTeam);
        field(3, "BonusTime", self.BonusTime);
        field(4, "DeployCooldown", self.DeployCooldown);
        field(5, "BonusExpiryDate", self.BonusExpiryDate);
        field(6, "NextDeploy", self.NextDeploy);
        field(7, "GeneralLevel", self.GeneralLevel);
        field(8, "Auto", self.Auto);
        field(9, "Bonuses", self.Bonuses);
        field(10, "Type", self.Type);
    }
};

struct NodeQuest {
    NilableString Id = kNil;
    int32_t QuestLevel = 0;
    NilableString ClientType = kNil;
    bool Auto = false;
    TimeSpan ActiveTime;
    TimeSpan DeployCooldown;
    NilableString RewardId = kNil;
    // Comparable only between quests with the same QuestLevel; a 10 on level 1 says nothing
    // against a 5 on level 2.
    int32_t Weight = 0;  // Among the quests of its level.

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "QuestLevel", self.QuestLevel);
        field(2, "ClientType", self.ClientType);
        field(3, "Auto", self.Auto);
        field(4, "ActiveTime", self.ActiveTime);
        field(5, "DeployCooldown", self.DeployCooldown);
        field(6, "RewardId", self.RewardId);
        field(7, "Weight", self.Weight);
    }
};

// A player's standing in one conflict.
struct PlayerState {
    NilableString Id = kNil;
    NilableString ConflictId = kNil;
    NilableString TeamId = kNil;
    int32_t WinPoints = 0;
    int32_t DonationPoints = 0;
    int32_t GeneralLevel = 0;
    NilableList<DonationBonus> DonationBonuses;
    // Evaluated anew for each object built without a value for it, so two default PlayerStates can
    // differ. If a reader finds no stored time and leaves the member alone, it holds the moment of
    // construction, not that of registration.
    DateTime RegisterTime = DateTime::UtcNow();
    NilableString Name = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "ConflictId", self.ConflictId);
        field(2, "TeamId", self.TeamId);
        field(3, "WinPoints", self.WinPoints);
        field(4, "DonationPoints", self.DonationPoints);
        field(5, "GeneralLevel", self.GeneralLevel);
        // Number 6 is not used in this struct, so from here on the number is not the count of the
        // members before it. Closing the gap would change the numbers of three members.
        field(7, "DonationBonuses", self.DonationBonuses);
        field(8, "RegisterTime", self.RegisterTime);
        field(9, "Name", self.Name);
    }
};

// A team's standing.
struct TeamState {
    NilableString Id = kNil;
    int32_t WinPoints = 0;
    int32_t ResultPoints = 0;
    int32_t DonationPoints = 0;
    NilableList<DonationBonus> DonationBonuses;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "WinPoints", self.WinPoints);
        field(2, "ResultPoints", self.ResultPoints);
        field(3, "DonationPoints", self.DonationPoints);
        field(4, "DonationBonuses", self.DonationBonuses);
    }
};

// Head counts; the three lists hold one entry a team, at the same index.
struct TeamPlayersStat {
    NilableString ConflictId = kNil;
    // Adding, removing or sorting teams must be done to all three lists alike: the team at
    // Teams[1] has its counts at PlayersCount[1] and GeneralsCount[1], and no key would reveal a
    // shift.
    NilableList<std::string> Teams = kNil;
    NilableList<int32_t> PlayersCount = kNil;
    NilableList<int32_t> GeneralsCount = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "ConflictId", self.ConflictId);
        field(1, "Teams", self.Teams);
        field(2, "PlayersCount", self.PlayersCount);
        field(3, "GeneralsCount", self.GeneralsCount);
    }
};

// One conflict's definition and running state.
struct GlobalConflictState {
    // This and the next member start from values other than 0, so a reader that skips absent
    // members leaves 100 and 5 in place, not zeros.
    int32_t PrizePlaces = 100;
    int32_t PrizesCount = 5;
    NilableString Id = kNil;
    NilableList<std::string> Teams;
    TeamAssignType AssignType{};
    int32_t CaptureTime = 0;
    int32_t LastRound = 0;
    int32_t BattleCost = 0;
    // May hold no map at all, which differs from a map without nodes; test it before reaching for
    // Nodes.
    std::optional<MapState> Map;
    // Needs the namespace for the same reason as NodeState::NodeStatus: struct and member share a
    // name.
    NilableList<GlobalConflict::DonationBonusLevels> DonationBonusLevels;
    NilableList<DonationBonus> DonationBonuses;
    NilableList<StageDef> Stages = kNil;
    int32_t GeneralsCount = 0;
    NilableList<PointOfInterest> PointsOfInterest;
    int32_t MaxPointsOfInterestAtNode = 0;
    int32_t MaxSameTypePointsOfInterestAtNode = 0;
    NilableList<NodeQuest> Quests;
    // Each entry carries its own Id, so a team can be found by that and need not sit at its index
    // in Teams.
    NilableList<TeamState> TeamsStates;
    DateTime StartTime;
    DateTime EndTime;

    static void Fields(auto& self, auto&& field) {
        field(0, "PrizePlaces", self.PrizePlaces);
        field(1, "PrizesCount", self.PrizesCount);
        field(2, "Id", self.Id);
        field(3, "Teams", self.Teams);
        field(4, "AssignType", self.AssignType);
        field(5, "CaptureTime", self.CaptureTime);
        field(6, "LastRound", self.LastRound);
        field(7, "BattleCost", self.BattleCost);
        field(8, "Map", self.Map);
        field(9, "DonationBonusLevels", self.DonationBonusLevels);
        field(10, "DonationBonuses", self.DonationBonuses);
        field(11, "Stages", self.Stages);
        field(12, "GeneralsCount", self.GeneralsCount);
        field(13, "PointsOfInterest", self.PointsOfInterest);
        field(14, "MaxPointsOfInterestAtNode", self.MaxPointsOfInterestAtNode);
        field(15, "MaxSameTypePointsOfInterestAtNode", self.MaxSameTypePointsOfInterestAtNode);
        field(16, "Quests", self.Quests);
        field(17, "TeamsStates", self.TeamsStates);
        field(18, "StartTime", self.StartTime);
        field(19, "EndTime", self.EndTime);
    }
};

}  // namespace ironwake::GlobalConflict
