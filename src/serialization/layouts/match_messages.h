/*
 * Defines the data that a match client and its server exchange, as plain structs with one Fields
 * template each. MatchData and its PlayerData entries describe the set-up and number their members
 * from 0; the messages and their parts number theirs from 1. ClientMessage and ServerMessage hold
 * one optional per message, so a receiver finds out what arrived by testing which optionals are
 * set, and some messages are nothing but that presence. Message structs come before the envelopes
 * because std::optional needs a complete type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/guid.h"
#include "serialization/layouts/match_ships.h"
#include "serialization/nilable.h"

// The protocol of a real-time team match: one envelope for each direction, which carries the messages whose members
// are set. A view id names a ship on the network.

namespace ironwake::GameServerProtocol {

// Has no value for "not set": the zero value is TeamDefeated, a real reason. Whether there is a
// result at all must therefore be told by the optional in GameFinished.
enum class EndGameReason { TeamDefeated, ScoreReached, TimeIsUp, Leave };

enum class PlayerType { None, Player, AI };

// One player of a match.
struct PlayerData {
    int32_t TeamIndex = 0;
    int32_t SpawnPointIndex = 0;
    Guid PlayerId;
    NilableString UserId = kNil;
    bool IsBot = false;
    // Stored by value, and searched by GetShipDataByShipId, which returns a pointer to an element.
    // The member hides the type of the same name within the struct, hence the CommonProtocol
    // prefix.
    NilableList<CommonProtocol::ShipData> ShipData = kNil;
    NilableString Nickname = kNil;
    float IQ = 0;
    NilableList<std::string> CaptainSkills = kNil;
    NilableList<std::string> CaptainBoosters = kNil;
    NilableList<CommonProtocol::DroneData> DroneData = kNil;
    // The starting 0 is not negative, so looking it up does not throw; it gives null unless a ship
    // with id 0 exists.
    int64_t SelectedShipId = 0;
    NilableList<int64_t> AvailableShipIds = kNil;
    NilableMap<int64_t, float> ShipsMaxHealth = kNil;
    int32_t LeagueId = 0;
    int32_t Score = 0;

    // Compares only the two counts, not the ids. With three ships and three available ids it is
    // true; once one id has been taken out, 2 against 3 makes it false. Two empty lists also count
    // as a first spawn. Code that changes either list changes this answer.
    bool IsFirstSpawn() const { return AvailableShipIds.size() == ShipData.size(); }
    // Stores the id without looking for it in ShipData or AvailableShipIds, so the caller must
    // pass one that the player has.
    void SetSelected(int64_t shipId) { SelectedShipId = shipId; }
    // No range check is made here; the index is kept as given.
    void SetSpawnPoint(int32_t index) { SpawnPointIndex = index; }
    // Null when the player has no such ship. A negative id throws std::invalid_argument.
    const CommonProtocol::ShipData* GetShipDataByShipId(int64_t shipId) const;

    // Each member goes to the callable with its number, its name and a reference, const or not as
    // self is. The number identifies the member to a visitor that goes by numbers, so both ends of
    // a connection have to agree on it; moving a line is harmless to such a visitor, renumbering
    // it is not.
    static void Fields(auto& self, auto&& field) {
        field(0, "TeamIndex", self.TeamIndex);
        field(1, "SpawnPointIndex", self.SpawnPointIndex);
        field(2, "PlayerId", self.PlayerId);
        field(3, "UserId", self.UserId);
        field(4, "IsBot", self.IsBot);
        field(5, "ShipData", self.ShipData);
        field(6, "Nickname", self.Nickname);
        field(7, "IQ", self.IQ);
        field(8, "CaptainSkills", self.CaptainSkills);
        field(9, "CaptainBoosters", self.CaptainBoosters);
        field(10, "DroneData", self.DroneData);
        field(11, "SelectedShipId", self.SelectedShipId);
        field(12, "AvailableShipIds", self.AvailableShipIds);
        field(13, "ShipsMaxHealth", self.ShipsMaxHealth);
        field(14, "LeagueId", self.LeagueId);
        field(15, "Score", self.Score);
    }
};

// The set-up of one match.
struct MatchData {
    int32_t MapIndex = 0;
    int32_t ScoreMultiplier = 0;
    NilableList<PlayerData> TeamData = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "MapIndex", self.MapIndex);
        field(1, "ScoreMultiplier", self.ScoreMultiplier);
        field(2, "TeamData", self.TeamData);
    }
};

// Names a network view by its purpose and its owner.
struct Descriptor {
    NilableString AllocatedViewKey = kNil;
    NilableString OwnerUserId = kNil;

    // Compares both members. It provides == and != but no ordering, which is why operator< is
    // declared separately.
    bool operator==(const Descriptor&) const = default;
    // Orders by AllocatedViewKey, then by OwnerUserId, for containers that sort their keys. It
    // must look at the same members as == and Hash, so a member added to the struct has to be
    // added to both functions.
    bool operator<(const Descriptor& other) const;
    // Equal descriptors must give equal results, or a hashed container would miss an entry it
    // holds. The value rests on std::hash, which may differ between library implementations, so it
    // is unfit for sending or storing.
    size_t Hash() const;

    static void Fields(auto& self, auto&& field) {
        field(1, "AllocatedViewKey", self.AllocatedViewKey);
        field(2, "OwnerUserId", self.OwnerUserId);
    }
};

struct PhotonNetworkView {
    int32_t ViewId = 0;
    int32_t OwnerId = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "ViewId", self.ViewId);
        field(2, "OwnerId", self.OwnerId);
    }
};

struct AllocatedViewsData {
    // The mapped value is optional, so finding a descriptor here is not yet finding a view: check
    // the optional after the lookup. A descriptor must not change while it is a key, since its
    // place depends on its contents.
    NilableMap<Descriptor, std::optional<PhotonNetworkView>> NetworkViews = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "NetworkViews", self.NetworkViews); }
};

struct ChangeShipHealth {
    // Source and target have the same type, so the compiler will not notice if they are swapped;
    // in Fields, numbers 1 and 2 keep them apart.
    int32_t SourceShipViewId = 0;
    int32_t TargetShipViewId = 0;
    float Amount = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "SourceShipViewId", self.SourceShipViewId);
        field(2, "TargetShipViewId", self.TargetShipViewId);
        field(3, "Amount", self.Amount);
    }
};

struct SelectedShip {
    // Text, whereas PlayerData::PlayerId is a Guid, so comparing the two takes a conversion. The
    // small first letter is part of the name passed to Fields, and a visitor that goes by names
    // sees it exactly so.
    NilableString playerId = kNil;
    int64_t selectedShipId = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "playerId", self.playerId);
        field(2, "selectedShipId", self.selectedShipId);
    }
};

struct GameState {
    // Key and value are both int32_t, so code that fills the map with the two swapped still
    // compiles.
    NilableMap<int32_t, int32_t> TeamScores = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "TeamScores", self.TeamScores); }
};

struct GameResult {
    int32_t WinnerTeam = 0;
    // Qualified because the member has the name of its type; the envelopes and the other nested
    // messages do the same.
    GameServerProtocol::EndGameReason EndGameReason{};

    static void Fields(auto& self, auto&& field) {
        field(1, "WinnerTeam", self.WinnerTeam);
        field(2, "EndGameReason", self.EndGameReason);
    }
};

// Repeats four members of PlayerData under other numbers: SelectedShipId is 2 here and 11 there.
// Data written for one struct therefore cannot be read as the other by number.
struct ActualPlayerState {
    NilableString UserId = kNil;
    int64_t SelectedShipId = 0;
    NilableList<int64_t> AvailableShipIds = kNil;
    bool IsBot = false;

    static void Fields(auto& self, auto&& field) {
        field(1, "UserId", self.UserId);
        field(2, "SelectedShipId", self.SelectedShipId);
        field(3, "AvailableShipIds", self.AvailableShipIds);
        field(4, "IsBot", self.IsBot);
    }
};

// Travels in both directions, as number 4 in ClientMessage and 9 in ServerMessage. The number
// belongs to the envelope, not to the message.
struct UpdateControlPointOwners {
    NilableMap<int32_t, int32_t> ControlPointOwners = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "ControlPointOwners", self.ControlPointOwners); }
};

// Carries no data: the set optional in ClientMessage is the whole message. Fields must still exist
// so that a visitor can treat this type like the others, and it leaves its parameters unnamed
// because it uses neither.
struct PlayerLoaded {
    static void Fields(auto&, auto&&) {}
};

struct InitializeGame {
    NilableList<int32_t> ControlPointIds = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "ControlPointIds", self.ControlPointIds); }
};

struct JumpStartGame {
    static void Fields(auto&, auto&&) {}
};

struct InitializeShipHealth {
    int32_t ViewId = 0;
    float MaxHealth = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "ViewId", self.ViewId);
        field(2, "MaxHealth", self.MaxHealth);
    }
};

struct RequestShipHealth {
    int32_t ViewId = 0;

    static void Fields(auto& self, auto&& field) { field(1, "ViewId", self.ViewId); }
};

struct ApplyDamage {
    // A second optional inside the one in the envelope. ApplyDamage can be set while this is
    // empty, so a receiver has to test both before it reads the amount.
    std::optional<GameServerProtocol::ChangeShipHealth> ChangeShipHealth;

    static void Fields(auto& self, auto&& field) { field(1, "ChangeShipHealth", self.ChangeShipHealth); }
};

struct ApplyHeal {
    // The same payload as in ApplyDamage; whether health is meant to fall or rise is told by which
    // of the two messages is set.
    std::optional<GameServerProtocol::ChangeShipHealth> ChangeShipHealth;

    static void Fields(auto& self, auto&& field) { field(1, "ChangeShipHealth", self.ChangeShipHealth); }
};

struct RequestRespawn {
    Guid PlayerId;
    int64_t ShipId = 0;
    // Only 16 bits wide, while PlayerData::SpawnPointIndex has 32. An index above 32767 does not
    // fit and would arrive as another number.
    int16_t SpawnPointId = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "PlayerId", self.PlayerId);
        field(2, "ShipId", self.ShipId);
        field(3, "SpawnPointId", self.SpawnPointId);
    }
};

struct RequestNetworkView {
    // Several views can be asked for in one message, each named by a Descriptor, the type that
    // also keys AllocatedViewsData::NetworkViews. A reader can thus look up a view by the
    // descriptor used to ask for it.
    NilableList<Descriptor> Descriptors = kNil;
    int32_t Owner = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "Descriptors", self.Descriptors);
        field(2, "Owner", self.Owner);
    }
};

struct RequestReleaseNetworkView {
    // Names views by descriptor, not by view id, and unlike RequestNetworkView has no Owner.
    NilableList<Descriptor> Descriptors = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "Descriptors", self.Descriptors); }
};

// From a client to the match server.
struct ClientMessage {
    // The optionals are independent, so nothing in the type limits a message to one of them: none,
    // one or several may be set. A receiver should test each in turn and not stop at the first. If
    // several are set, the order in which they were meant is not recorded.
    std::optional<GameServerProtocol::PlayerLoaded> PlayerLoaded;
    std::optional<GameServerProtocol::InitializeGame> InitializeGame;
    std::optional<GameServerProtocol::JumpStartGame> JumpStartGame;
    std::optional<GameServerProtocol::UpdateControlPointOwners> UpdateControlPointOwners;
    std::optional<GameServerProtocol::InitializeShipHealth> InitializeShipHealth;
    std::optional<GameServerProtocol::RequestShipHealth> RequestShipHealth;
    std::optional<GameServerProtocol::ApplyDamage> ApplyDamage;
    std::optional<GameServerProtocol::ApplyHeal> ApplyHeal;
    std::optional<GameServerProtocol::RequestRespawn> RequestRespawn;
    std::optional<GameServerProtocol::RequestNetworkView> RequestNetworkView;
    std::optional<GameServerProtocol::RequestReleaseNetworkView> RequestReleaseNetworkView;

    // A message type added to the struct must be listed here too, under a number not yet used in
    // this envelope; 12 is the next. Without its line, a sender could set the member and a visitor
    // would never see it.
    static void Fields(auto& self, auto&& field) {
        field(1, "PlayerLoaded", self.PlayerLoaded);
        field(2, "InitializeGame", self.InitializeGame);
        field(3, "JumpStartGame", self.JumpStartGame);
        field(4, "UpdateControlPointOwners", self.UpdateControlPointOwners);
        field(5, "InitializeShipHealth", self.InitializeShipHealth);
        field(6, "RequestShipHealth", self.RequestShipHealth);
        field(7, "ApplyDamage", self.ApplyDamage);
        field(8, "ApplyHeal", self.ApplyHeal);
        field(9, "RequestRespawn", self.RequestRespawn);
        field(10, "RequestNetworkView", self.RequestNetworkView);
        field(11, "RequestReleaseNetworkView", self.RequestReleaseNetworkView);
    }
};

// Another message whose presence is its content, as are PlayersSpawned and StartGame.
struct PlayersJoined {
    static void Fields(auto&, auto&&) {}
};

struct PlayersLoaded {
    // One entry pairs one player with one ship; as a list it does not rule out two entries for the
    // same player, as a map would.
    NilableList<SelectedShip> SelectedShips = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "SelectedShips", self.SelectedShips); }
};

struct PlayersSpawned {
    static void Fields(auto&, auto&&) {}
};

struct UpdateGameState {
    // May be empty even when the update itself is set, which is not the same as a GameState with
    // no scores.
    std::optional<GameServerProtocol::GameState> GameState;

    static void Fields(auto& self, auto&& field) { field(1, "GameState", self.GameState); }
};

struct GameFinished {
    // Test this before reading the winner: a default GameResult already says team 0 and
    // TeamDefeated, so it cannot be told from a real result of that kind.
    std::optional<GameServerProtocol::GameResult> GameResult;

    static void Fields(auto& self, auto&& field) { field(1, "GameResult", self.GameResult); }
};

struct GrabShips {
    // Takes many ships at once, whereas ReleasePlayerShip names a single one.
    NilableList<int32_t> ViewIds = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "ViewIds", self.ViewIds); }
};

struct ReleasePlayerShip {
    int32_t ViewId = 0;

    static void Fields(auto& self, auto&& field) { field(1, "ViewId", self.ViewId); }
};

struct SetOwnersOfShips {
    NilableMap<int32_t, int32_t> OwnersOfShips = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "OwnersOfShips", self.OwnersOfShips); }
};

struct PrepareGame {
    // Neither the unit nor the starting point is fixed by the type, so the sender and the reader
    // have to share them. As a signed 32-bit value it ends at 2147483647.
    int32_t Timestamp = 0;

    static void Fields(auto& self, auto&& field) { field(1, "Timestamp", self.Timestamp); }
};

struct StartGame {
    static void Fields(auto&, auto&&) {}
};

struct UpdateShipHealth {
    int32_t ViewId = 0;
    // Named Health, where ChangeShipHealth has an Amount: the two floats are separate members of
    // separate messages and are not interchangeable.
    float Health = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "ViewId", self.ViewId);
        field(2, "Health", self.Health);
    }
};

struct ShipDeath {
    int32_t KillerViewId = 0;
    int32_t VictimViewId = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "KillerViewId", self.KillerViewId);
        field(2, "VictimViewId", self.VictimViewId);
    }
};

// Has the same members, types and numbers as RequestRespawn but is a type of its own, so a request
// cannot be passed where an event is expected. If the width of an id changes in one, the other
// needs the same change for values to carry over.
struct RespawnEvent {
    Guid PlayerId;
    int64_t ShipId = 0;
    int16_t SpawnPointId = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "PlayerId", self.PlayerId);
        field(2, "ShipId", self.ShipId);
        field(3, "SpawnPointId", self.SpawnPointId);
    }
};

struct RejoinEvent {
    NilableList<ActualPlayerState> ActualPlayerStates = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "ActualPlayerStates", self.ActualPlayerStates); }
};

struct RespawnIsNotAvailable {
    // Has the width of RequestRespawn::SpawnPointId. The message names neither player nor ship, so
    // a receiver cannot learn from it alone which request it concerns.
    int16_t pointId = 0;

    static void Fields(auto& self, auto&& field) { field(1, "pointId", self.pointId); }
};

struct UserLeaveForever {
    NilableString UserId = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "UserId", self.UserId); }
};

struct OnViewsAllocated {
    // Optional on top of the optional values within the map, so reaching a view takes three tests
    // after the envelope's own: this member, the descriptor's entry and the view in it.
    std::optional<GameServerProtocol::AllocatedViewsData> AllocatedViewsData;

    static void Fields(auto& self, auto&& field) { field(1, "AllocatedViewsData", self.AllocatedViewsData); }
};

// From the match server to its clients.
struct ServerMessage {
    // Independent optionals, as in ClientMessage. Assigning a second message of the same type
    // replaces the first, so two ShipDeath messages, for example, need two envelopes.
    std::optional<GameServerProtocol::PlayersJoined> PlayersJoined;
    std::optional<GameServerProtocol::PlayersLoaded> PlayersLoaded;
    std::optional<GameServerProtocol::PlayersSpawned> PlayersSpawned;
    std::optional<GameServerProtocol::UpdateGameState> UpdateGameState;
    std::optional<GameServerProtocol::GameFinished> GameFinished;
    std::optional<GameServerProtocol::GrabShips> GrabShips;
    std::optional<GameServerProtocol::ReleasePlayerShip> ReleasePlayerShip;
    std::optional<GameServerProtocol::SetOwnersOfShips> SetOwnersOfShips;
    std::optional<GameServerProtocol::UpdateControlPointOwners> UpdateControlPointOwners;
    std::optional<GameServerProtocol::PrepareGame> PrepareGame;
    std::optional<GameServerProtocol::StartGame> StartGame;
    std::optional<GameServerProtocol::UpdateShipHealth> UpdateShipHealth;
    std::optional<GameServerProtocol::ShipDeath> ShipDeath;
    std::optional<GameServerProtocol::RespawnEvent> RespawnEvent;
    std::optional<GameServerProtocol::RejoinEvent> RejoinEvent;
    std::optional<GameServerProtocol::RespawnIsNotAvailable> RespawnIsNotAvailable;
    std::optional<GameServerProtocol::UserLeaveForever> UserLeaveForever;
    std::optional<GameServerProtocol::OnViewsAllocated> OnViewsAllocated;

    // Numbers here are separate from those of ClientMessage: 1 is PlayersJoined here and
    // PlayerLoaded there. A receiver must therefore know the direction before it reads, since the
    // number alone does not tell which envelope it has.
    static void Fields(auto& self, auto&& field) {
        field(1, "PlayersJoined", self.PlayersJoined);
        field(2, "PlayersLoaded", self.PlayersLoaded);
        field(3, "PlayersSpawned", self.PlayersSpawned);
        field(4, "UpdateGameState", self.UpdateGameState);
        field(5, "GameFinished", self.GameFinished);
        field(6, "GrabShips", self.GrabShips);
        field(7, "ReleasePlayerShip", self.ReleasePlayerShip);
        field(8, "SetOwnersOfShips", self.SetOwnersOfShips);
        field(9, "UpdateControlPointOwners", self.UpdateControlPointOwners);
        field(10, "PrepareGame", self.PrepareGame);
        field(11, "StartGame", self.StartGame);
        field(12, "UpdateShipHealth", self.UpdateShipHealth);
        field(13, "ShipDeath", self.ShipDeath);
        field(14, "RespawnEvent", self.RespawnEvent);
        field(15, "RejoinEvent", self.RejoinEvent);
        field(16, "RespawnIsNotAvailable", self.RespawnIsNotAvailable);
        field(17, "UserLeaveForever", self.UserLeaveForever);
        field(18, "OnViewsAllocated", self.OnViewsAllocated);
    }
};

}  // namespace ironwake::GameServerProtocol
