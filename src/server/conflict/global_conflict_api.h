/*
 * Declares a conflict server's operations as abstract interfaces, one for each area, and bundles
 * them in GlobalConflictApi. A caller picks an interface from the bundle, passes ids and values,
 * and gets the outcome through a callback instead of a return value. Neither callback type has an
 * error parameter. The enums at the end give each operation a number for typed calls, so an
 * operation added to an interface needs an enumerator as well.
 */
#pragma once

#include <functional>
#include <memory>

#include "serialization/layouts/global_conflict.h"
#include "serialization/layouts/service_records.h"

// What a client or a tool can ask of a conflict server. Each operation answers through its last argument.
namespace ironwake::GlobalConflict {

using Id = const std::string&;
using Done = std::function<void()>;

// The result arrives by const reference, so a callback that needs it after returning should keep a
// copy.
template <class T>
using Reply = std::function<void(const T&)>;

// Ids arrive as references, because Id is const std::string&. An implementation that answers after
// the call has returned must copy them first.
class IConflictsSchedule {
public:
    virtual ~IConflictsSchedule() = default;
    virtual void GetCurrentConflict(Reply<GlobalConflictState> callback) = 0;
};

class IPlayers {
public:
    virtual ~IPlayers() = default;
    virtual void SetName(Id userId, const std::string& name, Done callback) = 0;
    // The conflict comes first here but second in GetPlayer. Both are plain strings, so the
    // compiler accepts them swapped.
    virtual void Register(Id conflictId, Id userId, Id teamId, Reply<PlayerState> callback) = 0;
    virtual void GetPlayer(Id userId, Id conflictId, Reply<PlayerState> callback) = 0;
    virtual void GetTeamPlayersStat(Id conflict, Reply<TeamPlayersStat> callback) = 0;
};

class IDonationStage {
public:
    virtual ~IDonationStage() = default;
    virtual void Donate(Id userId, int32_t amount, Done callback) = 0;
};

class IBattle {
public:
    virtual ~IBattle() = default;
    virtual void RegisterBattleResult(Id playerId, int32_t nodeId, bool win, Decimal winMod, Decimal loseMod,
                                      Done callback) = 0;
};

class ILeaderboards {
public:
    using Page = Reply<std::vector<PlayerState>>;

    virtual ~ILeaderboards() = default;
    // The position queries take the user first and the conflict last, while the page queries start
    // with the conflict.
    virtual void GetDonationTopMyPosition(Id userId, bool myTeamOnly, Id conflictId, Reply<int64_t> callback) = 0;
    virtual void GetDonationTop(Id conflictId, Id team, int32_t page, int32_t pageSize, Page callback) = 0;
    virtual void GetWinPointsTopMyPosition(Id userId, bool myTeamOnly, Id conflictId, Reply<int64_t> callback) = 0;
    virtual void GetWinPointsTop(Id conflictId, Id teamId, int32_t page, int32_t pageSize, Page callback) = 0;
};

class IConflictResults {
public:
    virtual ~IConflictResults() = default;
    virtual void GetResult(Id conflictId, Reply<ConflictResult> callback) = 0;
};

class IPointOfInterest {
public:
    virtual ~IPointOfInterest() = default;
    virtual void GetTeamPointsOfInterest(Id conflictId, Id teamId, Reply<std::vector<PointOfInterest>> callback) = 0;
    // Four of these arguments are interchangeable strings to the compiler, so check their order at
    // each call.
    virtual void DeployPointOfInterest(Id conflictId, Id playerId, Id team, int32_t nodeId, Id poiId,
                                       Reply<bool> callback) = 0;
};

class IDebug {
public:
    virtual ~IDebug() = default;
    virtual void AddTime(int32_t secondsToAdd, Done callback) = 0;
    // The argument type selects the overload: text starts a conflict by id, a whole state starts
    // it from that prototype. Their call numbers differ, 801 and 802.
    virtual void StartConflict(Id id, Reply<std::string> callback) = 0;
    virtual void StartConflict(const GlobalConflictState& prototype, Reply<std::string> callback) = 0;
    virtual void ListConflictPrototypes(Reply<std::vector<std::string>> callback) = 0;
};

// The pointers start out null, so whoever builds this must fill in each one that will be used.
struct GlobalConflictApi {
    std::shared_ptr<IConflictsSchedule> ConflictsScheduleApi;
    std::shared_ptr<IPlayers> PlayersApi;
    std::shared_ptr<IDonationStage> DonationApi;
    std::shared_ptr<IBattle> BattleApi;
    std::shared_ptr<ILeaderboards> LeaderboardsApi;
    std::shared_ptr<IConflictResults> ConflictResultsApi;
    std::shared_ptr<IPointOfInterest> PointOfInterestApi;
    std::shared_ptr<IDebug> DebugApi;
};

// The Type of a TypedApiCall. The hundreds name the group.
namespace GlobalConflictApiTypes {

enum class ConflictsSchedule : int32_t { GetCurrentConflict = 100 };
// Enumerators without a value count up from the one before, so SetName is 203. Add new ones at the
// end of a group: inserting one earlier renumbers those after it.
enum class Players : int32_t { Register = 200, GetPlayer, GetTeamPlayersStat, SetName };
enum class DonationStage : int32_t { Donate = 300 };
enum class Battle : int32_t { RegisterBattleResult = 400 };
enum class Leaderboards : int32_t {
    GetDonationTopMyPosition = 500,
    GetDonationTop,
    GetWinPointsTopMyPosition,
    GetWinPointsTop
};
enum class ConflictResults : int32_t { GetResult = 600 };
enum class PointsOfInterest : int32_t { GetTeamPointsOfInterest = 700, DeployPointOfInterestAsync };
enum class Debug : int32_t { AddTime = 800, StartConflictById, StartConflictByProto, ListConflictPrototypes };

}  // namespace GlobalConflictApiTypes

}  // namespace ironwake::GlobalConflict
