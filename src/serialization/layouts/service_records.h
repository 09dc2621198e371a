/*
 * Groups the records of several independent services, which share the static Fields convention of
 * passing number, name and member to a visitor. Replies report their outcome through a bool, an
 * enum or a list that may be nil, and the meaning of a zero enum differs from type to type. A
 * saved game or an inbox message is kept as bytes, so decoding it is a separate step for the
 * reader. Field numbers have gaps in places and need not match a member's position.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "serialization/nilable.h"

// The requests and replies of the server's smaller services: sign-in, inbox, promo codes, feedback and results.

namespace ironwake {

// Binds the player to their id on a social platform.
struct SetFacebookIdRequest {
    NilableString FacebookId = kNil;
    bool Forced = false;  // Replaces an existing binding.

    static void Fields(auto& self, auto&& field) {
        field(1, "FacebookId", self.FacebookId);
        field(2, "Forced", self.Forced);
    }
};

struct SetFacebookIdResponse {
    bool Success = false;
    NilableBytes NewPlayerId = kNil;  // On failure, the GUID of the player who already has that id.

    static void Fields(auto& self, auto&& field) {
        field(1, "Success", self.Success);
        field(2, "NewPlayerId", self.NewPlayerId);
    }
};

// Asks for the saved game that is bound to a social id.
struct GetProfileByFacebookIdRequest {
    NilableString FacebookId = kNil;
    NilableBytes PlayerId = kNil;

    static void Fields(auto& self, auto&& field) {
        // The numbers are 2 and 6, not 1 and 2; renumbering them would break agreement with a peer
        // that uses the present ones.
        field(2, "FacebookId", self.FacebookId);
        field(6, "PlayerId", self.PlayerId);
    }
};

enum class GetProfileByFacebookIdCode { OK, FACEBOOK_ID_NOT_FOUND, USER_PROGRESS_NOT_FOUND };

struct GetProfileByFacebookIdResponse {
    NilableString FacebookId = kNil;
    NilableBytes Profile = kNil;
    // The braces give 0, which is OK, so a fresh reply reads as success with a nil Profile until a
    // failure code is set.
    GetProfileByFacebookIdCode ResultCode{};

    static void Fields(auto& self, auto&& field) {
        field(1, "FacebookId", self.FacebookId);
        field(2, "Profile", self.Profile);
        field(3, "ResultCode", self.ResultCode);
    }
};

// One message in a player's inbox.
struct ServerMessage {
    NilableBytes Data = kNil;
    NilableString MessageType = kNil;  // The name of the record in Data.

    static void Fields(auto& self, auto&& field) {
        field(1, "Data", self.Data);
        field(2, "MessageType", self.MessageType);
    }
};

struct ServerMessagesInbox {
    NilableList<ServerMessage> Messages;

    static void Fields(auto& self, auto&& field) { field(1, "Messages", self.Messages); }
};

struct GetServerMessagesInbox {
    // Off by default, so a caller who wants broadcasts has to ask. The request holds no player id;
    // whose inbox is meant must be known from elsewhere.
    bool GetBroadcasts = false;
    int64_t LastSeenBroadcastSerialId = 0;
    NilableString SystemLanguage = kNil;
    int32_t Sequence = 0;
    int64_t StateBirthday = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "GetBroadcasts", self.GetBroadcasts);
        field(2, "LastSeenBroadcastSerialId", self.LastSeenBroadcastSerialId);
        field(3, "SystemLanguage", self.SystemLanguage);
        field(4, "Sequence", self.Sequence);
        field(5, "StateBirthday", self.StateBirthday);
    }
};

struct ClearServerMessagesInbox {
    static void Fields(auto&, auto&&) {}
};

struct SendServerMessage {
    // Optional, so an unset message differs from a ServerMessage whose Data and MessageType are
    // nil.
    std::optional<ServerMessage> Message;

    static void Fields(auto& self, auto&& field) { field(1, "Message", self.Message); }
};

struct SendServerMessageResponse {
    bool MessageSent = false;

    static void Fields(auto& self, auto&& field) { field(1, "MessageSent", self.MessageSent); }
};

struct SendMessageResponse {
    bool MessageSent = false;

    static void Fields(auto& self, auto&& field) { field(1, "MessageSent", self.MessageSent); }
};

// Redeems a promo code.
struct UsePromo {
    NilableString Promo = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "Promo", self.Promo); }
};

// Runs from 1 to NO_PROMO = 4, so 0 belongs to no outcome.
enum class PromoCodeResponseCode { LIMIT_MAX = 1, ALREADY, ACTIVATED, NO_PROMO };

struct UsePromoResponse {
    // The braces give 0, which no enumerator has, so a switch over the codes must allow for a
    // reply that was never filled in.
    PromoCodeResponseCode PromoResponseCode{};
    NilableString Function = kNil;  // What the code does.
    NilableString Parameter = kNil;
    NilableString PromoCode = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "PromoResponseCode", self.PromoResponseCode);
        field(2, "Function", self.Function);
        field(3, "Parameter", self.Parameter);
        field(4, "PromoCode", self.PromoCode);
    }
};

// Asks for other players, chosen at random.
struct GetRandomUserIds {
    NilableList<std::string> IgnoreFacebookIds = kNil;
    // These ids are bytes, while GetRandomUserIdsResponse::UserIds holds int32_t, so ids from a
    // reply cannot be put into this list as they are.
    NilableList<Bytes> IgnorePlayerIds = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "IgnoreFacebookIds", self.IgnoreFacebookIds);
        field(2, "IgnorePlayerIds", self.IgnorePlayerIds);
    }
};

struct GetRandomUserIdsResponse {
    NilableList<int32_t> UserIds = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "UserIds", self.UserIds); }
};

struct SendFeedback {
    NilableString email = kNil;
    NilableString caption = kNil;
    NilableString description = kNil;

    static void Fields(auto& self, auto&& field) {
        // The names are in lower case, like the members. The string reaches the visitor, so
        // changing its case changes what the visitor sees.
        field(1, "email", self.email);
        field(2, "caption", self.caption);
        field(3, "description", self.description);
    }
};

struct ConflictResultPoints {
    NilableString Team = kNil;
    int32_t Points = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Team", self.Team);
        field(1, "Points", self.Points);
    }
};

// How a global conflict ended for the player and their team.
struct ConflictResult {
    NilableString ConflictId = kNil;
    // No flag says whether the player's team won: compare this with MyTeam, and check for nil
    // first, since both start out nil.
    NilableString WinnerTeam = kNil;
    NilableString MyTeam = kNil;
    int32_t MyPlace = 0;
    int32_t MySector = 0;
    NilableList<ConflictResultPoints> ResultPoints = kNil;
    NilableString TeamRewardId = kNil;
    NilableString LeaderboardRewardId = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "ConflictId", self.ConflictId);
        field(1, "WinnerTeam", self.WinnerTeam);
        field(2, "MyTeam", self.MyTeam);
        field(3, "MyPlace", self.MyPlace);
        field(4, "MySector", self.MySector);
        field(5, "ResultPoints", self.ResultPoints);
        field(6, "TeamRewardId", self.TeamRewardId);
        field(7, "LeaderboardRewardId", self.LeaderboardRewardId);
    }
};

// None is 0, so the value-initialised Result in MatchEnd reads as no result rather than as a win.
enum class MatchResult { None, Win, Lose, Draw };

// How a match ended for the player.
struct MatchEnd {
    NilableString MatchId = kNil;
    MatchResult Result{};
    NilableMap<std::string, NilableString> Extra = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "MatchId", self.MatchId);
        // Number 1 is skipped, so Result stays at 2 and Extra at 3.
        field(2, "Result", self.Result);
        field(3, "Extra", self.Extra);
    }
};

}  // namespace ironwake
