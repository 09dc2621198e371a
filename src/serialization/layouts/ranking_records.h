/*
 * Defines message layouts in two families. Leaderboard queries for ranks and rows pick a board by
 * the string Type, and that family numbers its fields from 1. League requests name the player by
 * Guid, and that family numbers from 0, except for LeaguePlayerInfo, which starts at 1. Rows come
 * back as lists of LeaderboardRecord or LeaguePlayerInfo, so a field added to either reaches the
 * replies that contain it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/guid.h"
#include "serialization/nilable.h"

// The requests and replies of the server's leaderboards and leagues. `Type` names a leaderboard.

namespace ironwake {

// One row of a leaderboard.
struct LeaderboardRecord {
    int32_t Rank = 0;
    NilableString Name = kNil;
    int32_t Score = 0;
    NilableBytes UserId = kNil;
    NilableString FacebookId = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "Rank", self.Rank);
        field(2, "Name", self.Name);
        field(3, "Score", self.Score);
        field(4, "UserId", self.UserId);
        field(5, "FacebookId", self.FacebookId);
    }
};

// Enters a score.
struct LeaderboardRegisterRecord {
    // A double, although LeaderboardRecord::Score is an int32_t: 12.5 can be sent here, but a row
    // can only hold a whole number.
    double Score = 0;
    NilableString Type = kNil;
    NilableString Name = kNil;
    NilableString FacebookId = kNil;
    bool Add = false;

    static void Fields(auto& self, auto&& field) {
        field(1, "Score", self.Score);
        field(2, "Type", self.Type);
        field(3, "Name", self.Name);
        field(4, "FacebookId", self.FacebookId);
        field(5, "Add", self.Add);
    }
};

struct LeaderboardGetRank {
    NilableString Type = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "Type", self.Type); }
};

struct LeaderboardGetRankResponse {
    // Read UserFound first. Rank starts at 0 in a fresh reply, so the number alone does not say
    // whether the player was found.
    int32_t Rank = 0;
    bool UserFound = false;

    static void Fields(auto& self, auto&& field) {
        field(1, "Rank", self.Rank);
        field(2, "UserFound", self.UserFound);
    }
};

struct LeaderboardGetRankTop {
    NilableString Type = kNil;
    // Amount, From and To are independent here and start at 0. The record does not derive one from
    // another, so the sender must set each one it relies on.
    int32_t Amount = 0;
    int32_t From = 0;
    int32_t To = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "Type", self.Type);
        field(2, "Amount", self.Amount);
        field(3, "From", self.From);
        field(4, "To", self.To);
    }
};

struct LeaderboardGetRankTopResponse {
    NilableList<LeaderboardRecord> Records;

    static void Fields(auto& self, auto&& field) { field(1, "Records", self.Records); }
};

struct LeaderboardGetRankTopChunk {
    NilableString Type = kNil;
    int32_t LeagueIndex = 0;
    // Tells a chosen LeagueIndex of 0 from one that was never set, since both leave the same
    // number in the field.
    bool UseLeagueIndex = false;

    static void Fields(auto& self, auto&& field) {
        field(1, "Type", self.Type);
        field(2, "LeagueIndex", self.LeagueIndex);
        field(3, "UseLeagueIndex", self.UseLeagueIndex);
    }
};

struct LeaderboardGetRankTopChunkResponse {
    NilableList<LeaderboardRecord> Records;

    static void Fields(auto& self, auto&& field) { field(1, "Records", self.Records); }
};

struct LeaderboardGetFacebookFriendsTop {
    NilableList<std::string> Friends = kNil;
    NilableString Type = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "Friends", self.Friends);
        field(2, "Type", self.Type);
    }
};

struct LeaderboardGetSeasonInfoRequest {
    // There is nothing to pass on, but the function has to exist so that generic code calling
    // Fields also compiles for this empty request.
    static void Fields(auto&, auto&&) {}
};

struct LeaderboardGetSeasonInfoResponse {
    NilableString SeasonId = kNil;
    int32_t SeasonIndex = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "SeasonId", self.SeasonId);
        field(2, "SeasonIndex", self.SeasonIndex);
    }
};

// How one finished season went for one player.
struct SeasonEndInfo {
    int32_t Season = 0;
    int32_t GlobalPlace = 0;
    int32_t LeaguePlace = 0;
    int32_t DivisionPlace = 0;
    int32_t LeagueLevel = 0;
    // Signed, so it can express a move in either direction; 0 is no change.
    int32_t LeagueChange = 0;
    int64_t Score = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Season", self.Season);
        field(1, "GlobalPlace", self.GlobalPlace);
        field(2, "LeaguePlace", self.LeaguePlace);
        field(3, "DivisionPlace", self.DivisionPlace);
        field(4, "LeagueLevel", self.LeagueLevel);
        field(5, "LeagueChange", self.LeagueChange);
        field(6, "Score", self.Score);
    }
};

// One player's entry in the league.
struct LeaguePlayerInfo {
    Guid PlayerId;
    NilableString FacebookId = kNil;
    int64_t Score = 0;
    int32_t Season = 0;
    int32_t LeagueLevel = 0;
    Guid DivisionId;
    // A list, so several finished seasons can wait at once; each entry names its own Season, apart
    // from the Season of this record.
    NilableList<SeasonEndInfo> UnclaimedRewards = kNil;
    NilableString Name = kNil;
    bool IsBot = false;
    int64_t BestScore = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "PlayerId", self.PlayerId);
        field(2, "FacebookId", self.FacebookId);
        field(3, "Score", self.Score);
        field(4, "Season", self.Season);
        field(5, "LeagueLevel", self.LeagueLevel);
        field(6, "DivisionId", self.DivisionId);
        field(7, "UnclaimedRewards", self.UnclaimedRewards);
        field(8, "Name", self.Name);
        field(9, "IsBot", self.IsBot);
        field(10, "BestScore", self.BestScore);
    }
};

// A group of players who are ranked against each other.
struct DivisionInfo {
    // The counterpart of LeaguePlayerInfo::DivisionId, which links a player to a division. The
    // division itself holds counts, not a list of its players.
    Guid Id;
    int32_t LeagueLevel = 0;
    int32_t Population = 0;
    int32_t Season = 0;
    int32_t BotsCount = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "LeagueLevel", self.LeagueLevel);
        field(2, "Population", self.Population);
        field(3, "Season", self.Season);
        field(4, "BotsCount", self.BotsCount);
    }
};

// Enters a player into the current season.
struct LeagueRegisterRequest {
    Guid PlayerId;
    NilableString Name = kNil;
    NilableString FacebookId = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "PlayerId", self.PlayerId);
        field(1, "Name", self.Name);
        field(2, "FacebookId", self.FacebookId);
    }
};

struct LeagueRegisterResponse {
    // May be empty, so test it before reading. The season number and dates sit outside it and can
    // be read either way.
    std::optional<LeaguePlayerInfo> PlayerInfo;
    int32_t CurrentSeason = 0;
    DateTime SeasonStart;
    DateTime SeasonEnd;

    static void Fields(auto& self, auto&& field) {
        field(0, "PlayerInfo", self.PlayerInfo);
        field(1, "CurrentSeason", self.CurrentSeason);
        field(2, "SeasonStart", self.SeasonStart);
        field(3, "SeasonEnd", self.SeasonEnd);
    }
};

// This request and the next two have identical layouts, a single PlayerId under 0, so their fields
// cannot tell them apart; the type must be made known separately.
struct LeaguePlayerGlobalRankRequest {
    Guid PlayerId;

    static void Fields(auto& self, auto&& field) { field(0, "PlayerId", self.PlayerId); }
};

struct LeaguePlayerLeagueRankRequest {
    Guid PlayerId;

    static void Fields(auto& self, auto&& field) { field(0, "PlayerId", self.PlayerId); }
};

struct LeagueDivisionRanksRequest {
    Guid PlayerId;

    static void Fields(auto& self, auto&& field) { field(0, "PlayerId", self.PlayerId); }
};

struct LeagueTopRequest {
    Guid PlayerId;
    int32_t Amount = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "PlayerId", self.PlayerId);
        field(1, "Amount", self.Amount);
    }
};

// Has the same fields as LeagueTopRequest, so here too the type alone tells which ranking is
// meant.
struct LeagueGlobalTopRequest {
    Guid PlayerId;
    int32_t Amount = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "PlayerId", self.PlayerId);
        field(1, "Amount", self.Amount);
    }
};

struct LeagueTopResponse {
    NilableList<LeaguePlayerInfo> Ranks = kNil;
    // LeaguePlayerInfo has no rank member, so the player's rank travels beside the list and can be
    // given even when Ranks does not include that player.
    int32_t PlayerRank = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Ranks", self.Ranks);
        field(1, "PlayerRank", self.PlayerRank);
    }
};

}  // namespace ironwake
