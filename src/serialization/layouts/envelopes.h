#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "base/guid.h"
#include "serialization/layouts/defs_data.h"
#include "serialization/layouts/ranking_records.h"
#include "serialization/layouts/service_records.h"
#include "serialization/nilable.h"

// Every exchange with the game server is one POST of a DataCollection that holds a Request, answered by one that holds
// a Response.

namespace ironwake {

// The client's platform.
enum class NetworkType {
    IOS_NETWORK,
    VK_NETWORK,
    OK_NETWORK,
    MM_NETWORK,
    UNDEFINED_NETWORK,
    ANDROID_NETWORK,
    VK_DEBUG
};

// A reply without a code reads as 0, which names none and counts as a failure.
enum class ResponseCode {
    UNDEFINED_RESPONSE = 1,
    OK,
    HASH_CHECK_FAILED,
    COMMAND_NOT_FOUND,
    BAD_SIGNATURE,
    SERVER_EXCEPTION,
    EMPTY_REQUEST,
    INCOMPLETE_REQUEST,
    WRONG_CLIENT_VERSION,
    INVALID_COMMAND_COUNTER,
    WRONG_COMMAND_ORDER,
    LOST_COMMANDS,
    UNKNOWN_SHARED_LOGIC_EXCEPTION,
    WRONG_REQUEST_SERIAL_NUMBER,
    SERVER_MAINTENANCE,
    USER_STATE_SIZE_OVERFLOW,
    WRONG_SESSION = 18,
    BANNED,
    WRONG_REQUEST_DATA,
    EMPTY_SOCIAL_ID,
    UNSUPPORTED_COMMANDS
};

// The body of a request or of a reply.
struct DataCollection {
    NilableBytes Request = kNil;
    NilableBytes Response = kNil;
    NilableBytes Data = kNil;  // Whatever the kind of request carries, such as a batch of commands.
    NilableBytes State = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "Request", self.Request);
        field(2, "Response", self.Response);
        field(3, "Data", self.Data);
        field(4, "State", self.State);
    }
};

// Asks for the player's state.
struct InitRequest {
    NilableBytes State = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "State", self.State); }
};

struct ReplaceStateRequest {
    NilableBytes State = kNil;

    static void Fields(auto& self, auto&& field) { field(1, "State", self.State); }
};

// Announces the batch of commands that travels in the body's Data.
struct ProcessCommandsBatchRequest {
    int32_t hashCode = 0;  // Of the state after the last command.
    int32_t CommandCount = 0;
    bool IsEditor = false;      // Also true in a debug build.
    bool ReservedFlag = false;  // Always false.

    static void Fields(auto& self, auto&& field) {
        field(2, "hashCode", self.hashCode);
        field(3, "CommandCount", self.CommandCount);
        field(4, "IsEditor", self.IsEditor);
        field(5, "ReservedFlag", self.ReservedFlag);
    }
};

// One call of the player-profile or global-conflict service.
struct TypedApiCall {
    int32_t Type = 0;  // The service's own code for the call.
    NilableBytes Data = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "Type", self.Type);
        field(1, "Data", self.Data);
    }
};

// One call of a server extension.
struct ExtensionModuleRequest {
    NilableString ModuleType = kNil;
    NilableBytes Request = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "ModuleType", self.ModuleType);
        field(1, "Request", self.Request);
    }
};

struct ResetRequest {
    static void Fields(auto&, auto&&) {}
};

struct SyncTime {
    static void Fields(auto&, auto&&) {}
};

struct DefsRequest {
    static void Fields(auto&, auto&&) {}
};

struct DeleteUserRequest {
    static void Fields(auto&, auto&&) {}
};

struct ValidateSessionRequest {
    static void Fields(auto&, auto&&) {}
};

// The sender sets one of the optional members; the request queue fills in who is asking and with which versions.
struct Request {
    NilableBytes UserId = kNil;
    NetworkType NetworkId{};
    int64_t SessionId = 0;
    std::optional<ironwake::InitRequest> InitRequest;
    std::optional<ironwake::ProcessCommandsBatchRequest> ProcessCommandsBatchRequest;
    std::optional<ironwake::ResetRequest> ResetRequest;
    NilableString DeviceUniqueId = kNil;
    std::optional<ironwake::SetFacebookIdRequest> SetFacebookIdRequest;
    std::optional<ironwake::GetProfileByFacebookIdRequest> GetProfileByFacebookIdRequest;
    std::optional<ironwake::GetRandomUserIds> GetRandomUserIds;
    int32_t SharedLogicVersion = 0;
    std::optional<ironwake::SyncTime> SyncTime;
    std::optional<ironwake::ReplaceStateRequest> ReplaceStateRequest;
    int32_t SerialNumber = 0;
    std::optional<ironwake::SendFeedback> SendFeedback;
    int32_t DefsVersion = 0;
    std::optional<ironwake::LeaderboardRegisterRecord> LeaderboardRegisterRecord;
    std::optional<ironwake::LeaderboardGetRank> LeaderboardGetRank;
    std::optional<ironwake::LeaderboardGetRankTop> LeaderboardGetRankTop;
    std::optional<ironwake::LeaderboardGetRankTopChunk> LeaderboardGetRankTopChunk;
    std::optional<ironwake::LeaderboardGetFacebookFriendsTop> LeaderboardGetFacebookFriendsTop;
    std::optional<ironwake::UsePromo> UsePromo;
    std::optional<ironwake::SendServerMessage> SendServerMessage;
    std::optional<ironwake::ClearServerMessagesInbox> ClearServerMessagesInbox;
    std::optional<ironwake::GetServerMessagesInbox> GetServerMessagesInbox;
    NilableBytes GameSpecificRequest = kNil;
    std::optional<LeagueRegisterRequest> LeagueRegister;
    std::optional<LeaguePlayerGlobalRankRequest> LeaguePlayerGlobalRank;
    std::optional<LeaguePlayerLeagueRankRequest> LeaguePlayerLeagueRank;
    std::optional<LeagueDivisionRanksRequest> LeagueDivisionRanks;
    std::optional<LeagueTopRequest> LeagueTop;
    std::optional<LeagueGlobalTopRequest> LeagueGlobalTop;
    std::optional<ironwake::DefsRequest> DefsRequest;
    std::optional<ironwake::DeleteUserRequest> DeleteUserRequest;
    std::optional<TypedApiCall> GlobalConflictApiCall;
    std::optional<TypedApiCall> PlayerProfile;
    std::optional<ironwake::ValidateSessionRequest> ValidateSessionRequest;
    std::optional<ironwake::LeaderboardGetSeasonInfoRequest> LeaderboardGetSeasonInfoRequest;
    std::optional<ironwake::ExtensionModuleRequest> ExtensionModuleRequest;
    std::optional<ironwake::ExtensionModuleRequest> ExtensionModuleAsyncRequest;

    static void Fields(auto& self, auto&& field) {
        field(1, "UserId", self.UserId);
        field(2, "NetworkId", self.NetworkId);
        field(3, "SessionId", self.SessionId);
        field(4, "InitRequest", self.InitRequest);
        field(5, "ProcessCommandsBatchRequest", self.ProcessCommandsBatchRequest);
        field(6, "ResetRequest", self.ResetRequest);
        field(7, "DeviceUniqueId", self.DeviceUniqueId);
        field(8, "SetFacebookIdRequest", self.SetFacebookIdRequest);
        field(9, "GetProfileByFacebookIdRequest", self.GetProfileByFacebookIdRequest);
        field(10, "GetRandomUserIds", self.GetRandomUserIds);
        field(11, "SharedLogicVersion", self.SharedLogicVersion);
        field(12, "SyncTime", self.SyncTime);
        field(13, "ReplaceStateRequest", self.ReplaceStateRequest);
        field(15, "SerialNumber", self.SerialNumber);
        field(16, "SendFeedback", self.SendFeedback);
        field(18, "DefsVersion", self.DefsVersion);
        field(19, "LeaderboardRegisterRecord", self.LeaderboardRegisterRecord);
        field(20, "LeaderboardGetRank", self.LeaderboardGetRank);
        field(21, "LeaderboardGetRankTop", self.LeaderboardGetRankTop);
        field(22, "LeaderboardGetRankTopChunk", self.LeaderboardGetRankTopChunk);
        field(28, "LeaderboardGetFacebookFriendsTop", self.LeaderboardGetFacebookFriendsTop);
        field(29, "UsePromo", self.UsePromo);
        field(30, "SendServerMessage", self.SendServerMessage);
        field(31, "ClearServerMessagesInbox", self.ClearServerMessagesInbox);
        field(32, "GetServerMessagesInbox", self.GetServerMessagesInbox);
        field(33, "GameSpecificRequest", self.GameSpecificRequest);
        field(34, "LeagueRegister", self.LeagueRegister);
        field(35, "LeaguePlayerGlobalRank", self.LeaguePlayerGlobalRank);
        field(36, "LeaguePlayerLeagueRank", self.LeaguePlayerLeagueRank);
        field(37, "LeagueDivisionRanks", self.LeagueDivisionRanks);
        field(38, "LeagueTop", self.LeagueTop);
        field(39, "LeagueGlobalTop", self.LeagueGlobalTop);
        field(40, "DefsRequest", self.DefsRequest);
        field(41, "DeleteUserRequest", self.DeleteUserRequest);
        field(42, "GlobalConflictApiCall", self.GlobalConflictApiCall);
        field(43, "PlayerProfile", self.PlayerProfile);
        field(44, "ValidateSessionRequest", self.ValidateSessionRequest);
        field(45, "LeaderboardGetSeasonInfoRequest", self.LeaderboardGetSeasonInfoRequest);
        field(46, "ExtensionModuleRequest", self.ExtensionModuleRequest);
        field(47, "ExtensionModuleAsyncRequest", self.ExtensionModuleAsyncRequest);
    }
};

// The server's answer. Times are in ticks.
struct Response {
    ironwake::ResponseCode ResponseCode{};
    NilableString ServerStackTrace = kNil;
    NilableBytes PlayerId = kNil;
    int64_t Timestamp = 0;
    std::optional<ironwake::DefsData> DefsData;  // Newer definitions, when there are any.
    int64_t MaintenanceTimestamp = 0;            // 0 when none is planned.
    NilableBytes Inbox = kNil;
    bool Banned = false;
    NilableString DebugInfo = kNil;  // A HashMismatchInfo as JSON, or the reason for a ban.
    int64_t SessionId = 0;
    NilableBytes ActualUserProfile = kNil;  // The server's copy of the state, when the two have parted.
    NilableBytes Token = kNil;
    int32_t ShortId = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "ResponseCode", self.ResponseCode);
        field(2, "ServerStackTrace", self.ServerStackTrace);
        field(3, "PlayerId", self.PlayerId);
        field(4, "Timestamp", self.Timestamp);
        field(6, "DefsData", self.DefsData);
        field(7, "MaintenanceTimestamp", self.MaintenanceTimestamp);
        field(8, "Inbox", self.Inbox);
        field(9, "Banned", self.Banned);
        field(10, "DebugInfo", self.DebugInfo);
        field(11, "SessionId", self.SessionId);
        field(12, "ActualUserProfile", self.ActualUserProfile);
        field(13, "Token", self.Token);
        field(14, "ShortId", self.ShortId);
    }
};

// What the server reports when its hash of the state differs from the client's.
struct HashMismatchInfo {
    std::string Commands;
    std::string Client;
    std::string Server;

    static void Fields(auto& self, auto&& field) {
        field("Commands", self.Commands);
        field("Client", self.Client);
        field("Server", self.Server);
    }
};

// A request that ends with a code other than OK.
class ResponseException : public std::exception {
public:
    ironwake::ResponseCode ResponseCode;
    std::string DebugMessage;

    explicit ResponseException(ironwake::ResponseCode code, std::string debugMessage = {})
        : ResponseCode(code), DebugMessage(std::move(debugMessage)) {}

    const char* what() const noexcept override { return DebugMessage.c_str(); }
};

// The debug file of signed request bodies, as they were posted.
struct BenchmarkRequest {
    NilableList<Bytes> SerializedRequest;

    static void Fields(auto& self, auto&& field) { field(1, "SerializedRequest", self.SerializedRequest); }
};

// A request as the server passes it around.
struct ServerRequest {
    std::optional<ironwake::Request> Request;
    NilableBytes Data = kNil;
    NilableBytes State = kNil;
    NilableString HostAddr = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "Request", self.Request);
        field(2, "Data", self.Data);
        field(3, "State", self.State);
        field(4, "HostAddr", self.HostAddr);
    }
};

// An answer as the server passes it around.
struct ServerResponse {
    ironwake::ResponseCode ResponseCode{};
    Guid PlayerId;
    NilableBytes Data = kNil;
    NilableBytes ActualUserProfile = kNil;
    NilableString DebugInfo = kNil;
    NilableBytes Token = kNil;
    int32_t ShortId = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "ResponseCode", self.ResponseCode);
        field(1, "PlayerId", self.PlayerId);
        field(2, "Data", self.Data);
        field(3, "ActualUserProfile", self.ActualUserProfile);
        field(4, "DebugInfo", self.DebugInfo);
        field(5, "Token", self.Token);
        field(6, "ShortId", self.ShortId);
    }
};

}  // namespace ironwake
