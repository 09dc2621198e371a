/*
 * Builds, at compile time, one table that leads from a record's numeric code to its name and to a
 * function that decodes its bytes and renders them as JSON. The table comes from a single list of
 * types, into which the rows of the command table are expanded, and a static assertion keeps the
 * codes in it unique. Both lookups scan this table and hand out its own entries, which stay valid
 * for the whole run of the program.
 */
#include "shared_logic/commands/command_types.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "serialization/json_walker.h"
#include "serialization/layouts/command_arguments.h"
#include "serialization/layouts/defs_data.h"
#include "serialization/layouts/envelopes.h"
#include "serialization/layouts/ranking_records.h"
#include "serialization/layouts/service_records.h"
#include "serialization/layouts/user_profile.h"
#include "serialization/serializer.h"
#include "shared_logic/commands/command_code.h"
#include "shared_logic/commands/command_table.h"

namespace ironwake {
namespace {

// The lambda captures nothing, so it converts to the plain function pointer that CommandType
// holds. The record type survives only in its body, which is how a caller with just a number can
// decode the right record.
template <class Record>
constexpr CommandType Describe() {
    return {CommandCode::kOf<Record>, TypeName<Record>(), [](const RecordSerializer& serializer, ByteSpan commandData) {
                return ToJson(serializer.Deserialize<Record>(commandData));
            }};
}

// std::array deduces its length from the pack, so adding a type to the list below is enough to
// extend the table.
template <class... Records>
constexpr auto DescribeAll() {
    return std::array{Describe<Records>()...};
}

// Drops the signature and ends in a comma: a row with module A and method B becomes "A_B,". That
// is why no comma stands between the expanded rows and UserProfile.
#define IRONWAKE_DESCRIBE_COMMAND(Module, Method, Signature) Module##_##Method,
// Every record that the server keeps under "S.", so that a command with the code of any of them can be named in an
// error and a dump, whatever it carries. The first two argument records are known to the server, but no rule answers
// to them; after the commands come the state, the envelopes and the service records.
constexpr auto kCommandTypes = DescribeAll<
    CalculatorModule_CheckHash, ShipModule_UnEquipItem, IRONWAKE_COMMANDS(IRONWAKE_DESCRIBE_COMMAND) UserProfile,
    ModuleData, DataCollection, InitRequest, ReplaceStateRequest, ProcessCommandsBatchRequest, TypedApiCall,
    ExtensionModuleRequest, ResetRequest, SyncTime, DefsRequest, DeleteUserRequest, ValidateSessionRequest, Request,
    Response, BenchmarkRequest, DefsData, LeaderboardRecord, LeaderboardRegisterRecord, LeaderboardGetRank,
    LeaderboardGetRankResponse, LeaderboardGetRankTop, LeaderboardGetRankTopResponse, LeaderboardGetRankTopChunk,
    LeaderboardGetRankTopChunkResponse, LeaderboardGetFacebookFriendsTop, LeaderboardGetSeasonInfoRequest,
    LeaderboardGetSeasonInfoResponse, SeasonEndInfo, LeaguePlayerInfo, DivisionInfo, LeagueRegisterRequest,
    LeagueRegisterResponse, LeaguePlayerGlobalRankRequest, LeaguePlayerLeagueRankRequest, LeagueDivisionRanksRequest,
    LeagueTopRequest, LeagueGlobalTopRequest, LeagueTopResponse, SetFacebookIdRequest, SetFacebookIdResponse,
    GetProfileByFacebookIdRequest, GetProfileByFacebookIdResponse, ServerMessage, ServerMessagesInbox,
    GetServerMessagesInbox, ClearServerMessagesInbox, SendServerMessage, SendServerMessageResponse, SendMessageResponse,
    UsePromo, UsePromoResponse, GetRandomUserIds, GetRandomUserIdsResponse, SendFeedback, ConflictResultPoints,
    ConflictResult, MatchEnd>();
#undef IRONWAKE_DESCRIBE_COMMAND

// The count includes the entry itself, so a unique code gives 1.
constexpr bool HasCodeOfItsOwn(const CommandType& type) {
    return std::ranges::count(kCommandTypes, type.Code, &CommandType::Code) == 1;
}
// The lookup stops at the first match, so a second record with the same code could never be found.
static_assert(std::ranges::all_of(kCommandTypes, HasCodeOfItsOwn), "Two records share a code: rename the new one");

}  // namespace

const CommandType* FindCommandType(int32_t code) {
    const auto found = std::ranges::find(kCommandTypes, code, &CommandType::Code);
    return found == kCommandTypes.end() ? nullptr : &*found;
}

const CommandType& GetCommandType(int32_t code) {
    const CommandType* type = FindCommandType(code);
    if (!type) throw std::out_of_range(fmt::format("No record has the code {}", code));
    return *type;
}

}  // namespace ironwake
