/*
 * Gathers the record types that have a binary layout into four compile-time lists, so that one
 * generic visitor can be run over all of them. ForEachRecordType hands the visitor to the lists in
 * turn, and each list calls it once per entry with the type as the template argument. No record is
 * created here: the visitor gets only a type and decides itself whether to build, read or write
 * one. The compiler expands everything, so the visitor must compile for every type listed, and a
 * record left out of the lists is passed over without any error.
 */
#pragma once

#include "serialization/layouts/command_arguments.h"
#include "serialization/layouts/commands.h"
#include "serialization/layouts/defs_data.h"
#include "serialization/layouts/economy_states.h"
#include "serialization/layouts/envelopes.h"
#include "serialization/layouts/global_conflict.h"
#include "serialization/layouts/languages_defs.h"
#include "serialization/layouts/match_messages.h"
#include "serialization/layouts/match_ships.h"
#include "serialization/layouts/player_profile.h"
#include "serialization/layouts/progress_states.h"
#include "serialization/layouts/ranking_records.h"
#include "serialization/layouts/service_records.h"
#include "serialization/layouts/ship_states.h"
#include "serialization/layouts/upgrade_states.h"
#include "serialization/layouts/user_profile.h"
#include "serialization/layouts/voyage_states.h"
#include "serialization/layouts/zep_id.h"

namespace ironwake {

// Carries types only in its parameter pack and holds no data, so ForEach is static and is called
// on the list type itself. The fold over the comma operator makes one call per type, left to
// right: for a list of A and B it calls the visitor for A, then for B. The calls have no arguments
// to deduce the record from, so the visitor needs a call operator whose template parameter can be
// named explicitly, as a lambda with its own template parameter list has. Results are dropped, so
// returning a value can't stop the walk. An empty list makes no calls.
template <class... Records>
struct RecordList {
    // Calls visit.template operator()<Record>() for each.
    static void ForEach(auto&& visit) { (visit.template operator()<Records>(), ...); }
};

// Every record with a binary layout, for the tests and the fuzzer. A new record belongs in one of these lists.
using SavedRecords =
    RecordList<CommandContainer, Command, CommandBatch, UserProfile, ModuleData, ModuleState, CompositeModuleState,
               EmptyState, MoneyModuleState, RewardModuleState, ChestsModuleState_Ironwake, ChestsIronwakeDef,
               AdvertisingModuleState, ProductState, PremiumShop_IronwakeState, PremiumShopModuleState,
               PremiumShopState, MapPoint, MapState, EnemyWavesState, GenerationModuleState, PlayerModuleState,
               KZRandomModuleState, CalculatorModuleState, SettingsModuleState, InventoryItem, InventoryModuleState,
               ShipItem, ShipSlot, ShipModuleState, ShipsStoreModuleState, CaptainState, CaptainsModuleState,
               SkillState, SkillTreeModuleState, UpgradeState, TemporaryUpgradesModuleState, MutationState,
               EntityMutationState, MutationsModuleState, UnitUpgradeState, UnitState, ChallengeData, AchievementState,
               AchievementsModuleState, ChallengeProgressData, DailyChallengeModuleState, TutorialState,
               TutorialModuleState, LanguagesDefs>;

using ArgumentRecords = RecordList<
    AchievementsModule_AddProgressPack, AchievementsModule_AddStat, AchievementsModule_ClaimReward,
    AchievementsModule_UpdateAchievements, AdvertisingModule_ShowAdChest, AdvertisingModule_ShowAdGold,
    AdvertisingModule_ShowAdRatingTikets, CalculatorModule_CheckHash, CaptainsModule_Board, CaptainsModule_Hire,
    ChestsModule_Ironwake_GiveRewardFromChest, DailyChallengeModule_AddProgress, DailyChallengeModule_AddProgressPack,
    DailyChallengeModule_ClaimDailyChallengeReward, DailyChallengeModule_ClearState,
    DailyChallengeModule_ForceCompleteChallenge, DailyChallengeModule_UpdateDailyChallenges,
    EnemyWavesModule_CompleteSubWave, EnemyWavesModule_GiveRewardShipKill, EnemyWavesModule_StartSubWave,
    GenerationModule_EndGeneration, GenerationModule_StartGeneration, InventoryModule_BuyRandomItem,
    InventoryModule_EquipItem, InventoryModule_ScrapItem, InventoryModule_UpgradeItem, MapModule_BuildDefencesInPoint,
    MapModule_BuildMain, MapModule_BuildPortInPoint, MapModule_ChooseNewLocation, MapModule_CompleteWave,
    MapModule_SetResourceTakeTime, MapModule_SkipWave, MapModule_StartWave, MapModule_TakeAllResources,
    MapModule_TeleportInPoint, MapModule_TeleportInPointWithPort, MapModule_UpdateMapStateForBuilding,
    MoneyModule_AddHardDebug, MoneyModule_AddMaterialDebug, MoneyModule_AddSoftDebug, MoneyModule_AddTechnologyDebug,
    MutationsModule_AddMutation, MutationsModule_BuyMutation, MutationsModule_BuyRandomMutation,
    PlayerModule_SetExitTime, PlayerModule_SetGameEnterTime, PremiumShop_IronwakeModule_Purchase,
    PremiumShop_IronwakeModule_PurchaseMapMaterialsByHard, PremiumShop_IronwakeModule_PurchaseTechnoPointsByHard,
    PremiumShop_IronwakeModule_SetAdsWatched, PremiumShop_IronwakeModule_UpdateRewardsByAdCooldown,
    RewardModule_AddMiningReward, RewardModule_GiveRewardToPlayer, RewardModule_GiveWelcomeBackByAdsRewards,
    RewardModule_GiveWelcomeBackRewards, RewardModule_RefreshState, ShipModule_UnEquipItem, ShipsStoreModule_Equip,
    ShipsStoreModule_Purchase, SkillTreeModule_PurchaseSkill, TemporaryUpgradesModule_Upgrade,
    TutorialModule_CheckTutorialProress, TutorialModule_FinishStep, TutorialModule_SkipTutorial>;

using ServerRecords =
    RecordList<DefsData, SetFacebookIdRequest, SetFacebookIdResponse, GetProfileByFacebookIdRequest,
               GetProfileByFacebookIdResponse, ServerMessage, ServerMessagesInbox, GetServerMessagesInbox,
               ClearServerMessagesInbox, SendServerMessage, SendServerMessageResponse, SendMessageResponse, UsePromo,
               UsePromoResponse, GetRandomUserIds, GetRandomUserIdsResponse, SendFeedback, ConflictResultPoints,
               ConflictResult, MatchEnd, LeaderboardRecord, LeaderboardRegisterRecord, LeaderboardGetRank,
               LeaderboardGetRankResponse, LeaderboardGetRankTop, LeaderboardGetRankTopResponse,
               LeaderboardGetRankTopChunk, LeaderboardGetRankTopChunkResponse, LeaderboardGetFacebookFriendsTop,
               LeaderboardGetSeasonInfoRequest, LeaderboardGetSeasonInfoResponse, SeasonEndInfo, LeaguePlayerInfo,
               DivisionInfo, LeagueRegisterRequest, LeagueRegisterResponse, LeaguePlayerGlobalRankRequest,
               LeaguePlayerLeagueRankRequest, LeagueDivisionRanksRequest, LeagueTopRequest, LeagueGlobalTopRequest,
               LeagueTopResponse, DataCollection, InitRequest, ReplaceStateRequest, ProcessCommandsBatchRequest,
               TypedApiCall, ExtensionModuleRequest, ResetRequest, SyncTime, DefsRequest, DeleteUserRequest,
               ValidateSessionRequest, Request, Response, BenchmarkRequest, ServerRequest, ServerResponse, Achievement,
               PlayerTitle, ProfileDTO, ProfileDTOArray, ZepId>;

using MultiplayerRecords = RecordList<
    GlobalConflict::NodeState, GlobalConflict::MapState, GlobalConflict::StageDef, GlobalConflict::DonationBonusLevels,
    GlobalConflict::DonationBonus, GlobalConflict::PointOfInterestBonus, GlobalConflict::PointOfInterest,
    GlobalConflict::NodeQuest, GlobalConflict::PlayerState, GlobalConflict::TeamState, GlobalConflict::TeamPlayersStat,
    GlobalConflict::GlobalConflictState, CommonProtocol::WeaponData, CommonProtocol::ShipData,
    CommonProtocol::DroneData, CommonProtocol::BattleResultData, CommonProtocol::ShipDatabaseRecord,
    CommonProtocol::ShipDatabaseTableAsset, CommonProtocol::ShipDatabaseParametersAsset, GameServerProtocol::PlayerData,
    GameServerProtocol::MatchData, GameServerProtocol::Descriptor, GameServerProtocol::PhotonNetworkView,
    GameServerProtocol::AllocatedViewsData, GameServerProtocol::ChangeShipHealth, GameServerProtocol::SelectedShip,
    GameServerProtocol::GameState, GameServerProtocol::GameResult, GameServerProtocol::ActualPlayerState,
    GameServerProtocol::UpdateControlPointOwners, GameServerProtocol::PlayerLoaded, GameServerProtocol::InitializeGame,
    GameServerProtocol::JumpStartGame, GameServerProtocol::InitializeShipHealth, GameServerProtocol::RequestShipHealth,
    GameServerProtocol::ApplyDamage, GameServerProtocol::ApplyHeal, GameServerProtocol::RequestRespawn,
    GameServerProtocol::RequestNetworkView, GameServerProtocol::RequestReleaseNetworkView,
    GameServerProtocol::ClientMessage, GameServerProtocol::PlayersJoined, GameServerProtocol::PlayersLoaded,
    GameServerProtocol::PlayersSpawned, GameServerProtocol::UpdateGameState, GameServerProtocol::GameFinished,
    GameServerProtocol::GrabShips, GameServerProtocol::ReleasePlayerShip, GameServerProtocol::SetOwnersOfShips,
    GameServerProtocol::PrepareGame, GameServerProtocol::StartGame, GameServerProtocol::UpdateShipHealth,
    GameServerProtocol::ShipDeath, GameServerProtocol::RespawnEvent, GameServerProtocol::RejoinEvent,
    GameServerProtocol::RespawnIsNotAvailable, GameServerProtocol::UserLeaveForever,
    GameServerProtocol::OnViewsAllocated, GameServerProtocol::ServerMessage>;

// The parameter has a name, so it is an lvalue here even when the caller passes a temporary
// lambda, and the same object goes to all four lists. Whatever it captures or counts therefore
// carries over from one list to the next: a counter that starts at 0 and adds 1 per call ends at
// the sum of the four list lengths. The auto parameter makes this a template, so it can be defined
// in a header that several source files include.
void ForEachRecordType(auto&& visit) {
    // The walk starts at CommandContainer. Calls follow the order written in the aliases, so a
    // visitor that prints or numbers the records gives the same sequence on each run until a list
    // is edited.
    SavedRecords::ForEach(visit);
    // A visitor meant just for command arguments can be passed to ArgumentRecords::ForEach
    // directly, as each list works without the others.
    ArgumentRecords::ForEach(visit);
    // ServerRecords has a ServerMessage and the next list a GameServerProtocol::ServerMessage,
    // just as SavedRecords has a MapState and the next list a GlobalConflict::MapState. A visitor
    // that files results by name must keep the qualifier, or two entries would land under one key.
    ServerRecords::ForEach(visit);
    // An exception thrown by the visitor leaves the function at once, so a failure in an earlier
    // list means these types are not reached. A visitor that should report on every record has to
    // note the failure and carry on.
    MultiplayerRecords::ForEach(visit);
}

}  // namespace ironwake
