// Bytes that stored games and the server rely on.

#include <gmock/gmock.h>

#include "support/all_records.h"
#include "support/wire_bytes.h"

namespace ironwake {
namespace {

// Repeats the hex text; a count of 0 or less gives an empty string.
std::string Times(int count, std::string_view hex) {
    std::string text;
    while (count-- > 0) text += hex;
    return text;
}

// c0 is nil in MessagePack, and here it mostly fills positions that no member uses.
std::string Nils(int count) {
    return Times(count, "c0");
}

TEST(Layouts, CommandsAndTheProfile) {
    const CommandContainer container{.CommandId = 1000, .CommandData = FromHex("92c005")};
    // 94 opens four elements: nil, cd03e8 for 1000, nil, then c403 and the three data bytes. The
    // command data is already serialized and is stored as a byte string, not as a nested array.
    EXPECT_TRUE(HasForm(container, "94c0cd03e8c0c40392c005"));
    // The container is wrapped once more as bytes: it takes 11, hence c40b before it.
    EXPECT_TRUE(HasForm(Command{5, 1, MessagePack::Serialize(container)}, "930501c40b94c0cd03e8c0c40392c005"));
    EXPECT_TRUE(HasForm(CommandBatch(), "9590000000c2"));
    EXPECT_TRUE(HasForm(UserProfile{.UserId = Guid().ToBytes()}, "97c0c410" + Times(16, "00") + "0080000000"));
    EXPECT_TRUE(HasForm(ModuleData{"A", Bytes{1, 2}}, "92a141c4020102"));
    // dc03e9 announces 1001 elements: a thousand nils and then the one member, at index 1000.
    EXPECT_TRUE(HasForm(ModuleState(), "dc03e9" + Nils(1000) + "00"));
    // A fresh batch writes an empty list, 90 above, but a batch read without that member has a nil
    // one.
    EXPECT_TRUE(ReadHex<CommandBatch>("90").commandsList.IsNil());
}

TEST(Layouts, ModuleStates) {
    // Amounts are little-endian two's complement: -129 is 7fff. 128 needs a second byte, 8000,
    // because 80 alone would be -128.
    EXPECT_TRUE(HasForm(MoneyModuleState{-129, 128, 1, 2}, "94c4027fffc40280000102"));
    // A zero amount still takes one byte, so it is c40100 and not an empty byte string.
    EXPECT_TRUE(HasForm(RewardModuleState(), "92c40100c40100"));
    EXPECT_TRUE(HasForm(AdvertisingModuleState(), "94c0000000"));
    EXPECT_TRUE(HasForm(PlayerModuleState(), "93000000"));
    EXPECT_TRUE(HasForm(KZRandomModuleState{12345}, "91cd3039"));
    EXPECT_TRUE(HasForm(EnemyWavesState{1}, "9101"));
    EXPECT_TRUE(HasForm(MapState(), "9ac0c0c000000000c2c200"));
    // The same state with an empty list instead of a nil one: the third element changes from c0 to
    // 90, and readers can tell the two apart.
    EXPECT_TRUE(HasForm(MapState{.CapturedPoints = {}}, "9ac0c09000000000c2c200"));
    // Enums are written as their numbers, and a list of them as an ordinary array, not as bytes:
    // 920005 is Empty and Port.
    EXPECT_TRUE(HasForm(MapPoint{"a", 1, BuildingType{9}, "", {BuildingType::Empty, BuildingType::Port}},
                        "95a1610109a0920005"));
    EXPECT_TRUE(
        HasForm(InventoryItem{"a", 1, ItemCategory::armor, 2, Decimal(50, 2), 3, true}, "97a161010502a4302e353003c3"));
    EXPECT_TRUE(HasForm(ShipSlot{.IsLocked = true}, "93c0c0c3"));
    EXPECT_TRUE(HasForm(ShipSlot{ShipItem{5}}, "93c09105c2"));
    EXPECT_TRUE(HasForm(SkillTreeModuleState(), "9190"));
    // An absent list reads as nil and is written back as nil, while a fresh state above has an
    // empty list.
    EXPECT_TRUE(HasForm(ReadHex<SkillTreeModuleState>("90"), "91c0"));
    EXPECT_TRUE(HasForm(TutorialState{"f", 1000}, "92a166cd03e8"));
    EXPECT_TRUE(HasForm(PremiumShopModuleState(), "93c00090"));
    EXPECT_TRUE(HasForm(DailyChallengeModuleState(), "92c000"));
    // This state stores nothing: three unknown elements are skipped on reading and an empty array
    // is written.
    EXPECT_TRUE(HasForm(ReadHex<CalculatorModuleState>("93010203"), "90"));
}

TEST(Layouts, CommandArguments) {
    EXPECT_TRUE(HasForm(MapModule_CompleteWave(), "90"));
    // Arguments begin at index 1, with nil at index 0. 300 is cd012c.
    EXPECT_TRUE(HasForm(MapModule_SkipWave{300}, "92c0cd012c"));
    EXPECT_TRUE(HasForm(MapModule_TeleportInPoint(), "92c0c0"));
    // A whole number of seconds that fits 32 bits takes the short timestamp, d6ff and four bytes.
    EXPECT_TRUE(HasForm(MapModule_SetResourceTakeTime{DateTime::FromUnixSeconds(10)}, "92c0d6ff0000000a"));
    EXPECT_TRUE(HasForm(MoneyModule_AddHardDebug{-1}, "92c0ff"));
    EXPECT_TRUE(HasForm(TemporaryUpgradesModule_Upgrade{.upgradesCount = 2}, "93c0c002"));
    EXPECT_TRUE(HasForm(EnemyWavesModule_GiveRewardShipKill{1.5f}, "92c0ca3fc00000"));
    EXPECT_TRUE(HasForm(AchievementsModule_AddStat{.count = 300}, "94c0c0c0cd012c"));
    EXPECT_TRUE(HasForm(RewardModule_RefreshState{CurrencyType::Technology}, "92c003"));
    EXPECT_TRUE(HasForm(DailyChallengeModule_AddProgressPack{.pack = {}}, "92c090"));
    // The third element is left out of the input, so it reads as 0 and is written as 00.
    EXPECT_TRUE(HasForm(ReadHex<InventoryModule_EquipItem>("92c0c0"), "93c0c000"));
    // The 07 stands at index 0, which no member owns; it is skipped and written back as nil.
    EXPECT_TRUE(HasForm(ReadHex<MapModule_ChooseNewLocation>("9207a0"), "92c0a0"));
    // The count is at index 3, and the fifth element, 2a, is ignored.
    EXPECT_EQ(ReadHex<AchievementsModule_AddStat>("95c0c0c0052a").count, 5);
}

TEST(Layouts, Envelopes) {
    // dc0030 announces 48 elements: 12 before SyncTime, SyncTime itself at index 12, and 35 after
    // it.
    const std::string beforeSyncTime = "dc0030c0c00000" + Nils(7) + "00";
    const std::string afterSyncTime = "c0c000c0c000" + Nils(29);
    EXPECT_TRUE(HasForm(Request(), beforeSyncTime + "c0" + afterSyncTime));
    // A present but empty SyncTime is 90, an absent one is nil.
    EXPECT_TRUE(HasForm(Request{.SyncTime = SyncTime()}, beforeSyncTime + "90" + afterSyncTime));
    // Two elements are read and all fifteen written: the 02 stays in place and the rest become 0,
    // false or nil.
    EXPECT_TRUE(HasForm(ReadHex<Response>("92c002"), "9fc002c0c000c0c000c0c2c000c0c000"));
    EXPECT_TRUE(HasForm(ResponseCode::UNSUPPORTED_COMMANDS, "16"));
    EXPECT_TRUE(HasForm(ProcessCommandsBatchRequest{-5, 3}, "96c0c0fb03c2c2"));
    EXPECT_TRUE(HasForm(TypedApiCall{1}, "9201c0"));
    EXPECT_TRUE(HasForm(DefsData(), "94c0909000"));
}

TEST(Layouts, ServerServices) {
    EXPECT_TRUE(HasForm(GetProfileByFacebookIdRequest{"x"}, "97c0c0a178c0c0c0c0"));
    EXPECT_TRUE(HasForm(SetFacebookIdRequest(), "93c0c0c2"));
    EXPECT_TRUE(HasForm(SetFacebookIdResponse{true}, "93c0c3c0"));
    EXPECT_TRUE(HasForm(SendServerMessageResponse{true}, "92c0c3"));
    EXPECT_TRUE(HasForm(UsePromoResponse{PromoCodeResponseCode::NO_PROMO}, "95c004c0c0c0"));
    EXPECT_TRUE(HasForm(ConflictResultPoints{.Points = 3}, "92c003"));
    EXPECT_TRUE(HasForm(MatchEnd{"m", MatchResult::Win}, "94a16dc001c0"));
    EXPECT_TRUE(HasForm(LeaderboardGetRank{"abc"}, "92c0a3616263"));
    EXPECT_TRUE(HasForm(LeaderboardGetRankResponse{5, true}, "93c005c3"));
    // The 1.0 is written as a double, cb and eight bytes, so the member must not be narrowed to a
    // float.
    EXPECT_TRUE(HasForm(LeaderboardRegisterRecord{1.0}, "96c0cb3ff0000000000000c0c0c0c2"));
    EXPECT_TRUE(HasForm(SeasonEndInfo{.Score = 300}, "97000000000000cd012c"));
    EXPECT_TRUE(HasForm(LeagueTopResponse{.PlayerRank = 7}, "92c007"));
    EXPECT_TRUE(HasForm(ProfileDTOArray{.Array = {}}, "9190"));
    // A date missing from the bytes reads as the default DateTime and not as the Unix epoch.
    EXPECT_EQ(ReadHex<ProfileDTO>("90").Expiry, DateTime());
}

TEST(Layouts, AShortIdSurvivesOnlyItsOwnFormatter) {
    // As an ordinary record the id stores no member, so its number is lost: it writes an empty
    // array and reads as 0.
    EXPECT_TRUE(HasForm(ZepId(300), "90"));
    EXPECT_EQ(ReadHex<ZepId>("93010203").Number(), 0u);

    MessagePack::Writer writer;
    // The formatter writes the bare number instead, cd012c for 300, and must also be used for
    // reading.
    ZepIdFormatter::Write(writer, ZepId(300));
    const Bytes bytes = writer.TakeBytes();
    EXPECT_EQ(ToHex(bytes), "cd012c");
    MessagePack::Reader reader(bytes);
    EXPECT_EQ(ZepIdFormatter::Read(reader).Number(), 300u);
}

TEST(Layouts, GlobalConflict) {
    using namespace GlobalConflict;
    // The default date, the start of year 1, lies before 1970 and so takes the 12-byte timestamp:
    // no nanoseconds, then a negative number of seconds.
    const std::string zeroDate = "c70cff00000000fffffff1886e0900";
    EXPECT_TRUE(HasForm(GlobalConflictState(), "dc00146405c09000000000c09090c0009000009090" + Times(2, zeroDate)));
    EXPECT_TRUE(HasForm(ReadHex<PlayerState>("93a161c0c0"), "9aa161c0c0000000c0c0" + zeroDate + "c0"));
    // A time span is a count of 100-nanosecond ticks: one second is 10,000,000, or 989680 in hex.
    EXPECT_TRUE(HasForm(StageDef{StageType::Battle, TimeSpan::FromSeconds(1)}, "9203ce00989680"));
    EXPECT_TRUE(HasForm(DonationBonusLevels{1, true, 500}, "9301c3cd01f4"));
    // Only the length is fixed here: dc0016 means 22 elements.
    EXPECT_THAT(HexOf(NodeState()), testing::StartsWith("dc0016"));
}

// Whatever a record starts with, a member that the bytes leave out reads as 0, false or nil.
TEST(Layouts, MissingMembersDropTheConstructorsDefaults) {
    using namespace GlobalConflict;
    const std::string zeroDate = "c70cff00000000fffffff1886e0900";
    // On the left is a short input after being read and written again, on the right the full form
    // expected. The first row shows the effect: a fresh GlobalConflictState starts with 100 and 5
    // (6405), one read from an empty array with 0000.
    const std::pair<std::string, std::string> cases[] = {
        {HexOf(ReadHex<GlobalConflictState>("90")), "dc00140000c0c000000000c0c0c0c000c00000c0c0" + Times(2, zeroDate)},
        {HexOf(ReadHex<GlobalConflict::MapState>("90")), "92c0c0"},
        {HexOf(ReadHex<UserProfile>("93c0c005")), "97c0c005c0000000"},
        {HexOf(ReadHex<DefsData>("90")), "94c0c0c000"},
        {HexOf(ReadHex<BenchmarkRequest>("91c0")), "92c0c0"},
        {HexOf(ReadHex<ChallengeProgressData>("90")), "93c0c40100c2"},
        {HexOf(ReadHex<EntityMutationState>("92a161c0")), "93a161c0c0"},
        {HexOf(ReadHex<TutorialModuleState>("90")), "91c0"},
        {HexOf(ReadHex<CompositeModuleState>("90")), "91c0"},
        {HexOf(ReadHex<PremiumShopModuleState>("92c000")), "93c000c0"},
        {HexOf(ReadHex<EnemyWavesState>("90")), "9100"},
        {HexOf(ReadHex<ServerMessagesInbox>("91c0")), "92c0c0"},
        {HexOf(ReadHex<LeaderboardGetRankTopResponse>("91c0")), "92c0c0"},
        {HexOf(ReadHex<LeaderboardGetRankTopChunkResponse>("90")), "92c0c0"},
    };
    for (const auto& [read, expected] : cases) EXPECT_EQ(read, expected);
    // Written fresh, the same types hold an empty list, 90, where the reads above gave nil.
    EXPECT_EQ(HexOf(GlobalConflict::MapState()), "92c090");
    EXPECT_EQ(HexOf(ServerMessagesInbox()), "92c090");
    EXPECT_EQ(HexOf(LeaderboardGetRankTopChunkResponse()), "92c090");
}

TEST(Layouts, RealTimeMatch) {
    using namespace GameServerProtocol;
    using namespace CommonProtocol;
    // A message holds one record, and its position tells the kind: ApplyDamage is at index 7 of
    // twelve, with nil everywhere else.
    const ClientMessage hit{.ApplyDamage = ApplyDamage{ChangeShipHealth{5, 7, 12.5f}}};
    EXPECT_TRUE(HasForm(hit, "9c" + Nils(7) + "92c094c00507ca41480000" + Nils(4)));
    // PlayersJoined is empty but present, so it is 90 at index 1; nil there would mean no such
    // message.
    EXPECT_TRUE(HasForm(GameServerProtocol::ServerMessage{PlayersJoined()}, "dc0013c090" + Nils(17)));
    // 200 is above 127 and takes the unsigned one-byte form, ccc8.
    EXPECT_TRUE(HasForm(RespawnIsNotAvailable{200}, "92c0ccc8"));
    EXPECT_TRUE(HasForm(ShipDeath{3, 7}, "93c00307"));
    EXPECT_TRUE(HasForm(UpdateShipHealth{1001, 0.5f}, "93c0cd03e9ca3f000000"));
    // A map from ship to owner: 81 for one entry, then key 5 and value 2.
    EXPECT_TRUE(HasForm(SetOwnersOfShips{{{5, 2}}}, "92c0810502"));
    EXPECT_TRUE(HasForm(BattleResultData(), "dc001000c2a130" + Times(11, "00") + "c0c2"));
    EXPECT_TRUE(
        HasForm(ShipData{.LegacyEquippedWeapons = {{WeaponType::Laser, 2}}}, "9d" + Nils(7) + "810902c0c0c000c0"));
    // A ship id of -1 is the single byte ff.
    EXPECT_TRUE(HasForm(DroneData{.EquippedShipId = -1}, "98c000c00000c000ff"));
    EXPECT_TRUE(HasForm(ShipDatabaseParametersAsset{{{ShipStrengthParameter::Speed, 1.5f}}}, "92c08101ca3fc00000"));
}

TEST(MatchRecords, DescriptorsAreKeysByTheirTexts) {
    using namespace GameServerProtocol;
    // A map whose keys are records: both keys have the text "k", and they differ only in the
    // second text, nil in one and empty in the other.
    const auto views = ReadHex<AllocatedViewsData>(
                           "92c082"
                           "93c0a16bc0"
                           "93c00102"
                           "93c0a16ba0"
                           "93c00304")
                           .NetworkViews;
    // The nil and the empty text must stay separate keys; if they were equal, the two views would
    // collide.
    EXPECT_EQ(views.At(Descriptor{"k", kNil})->ViewId, 1);
    EXPECT_EQ(views.At(Descriptor{"k", ""})->ViewId, 3);
    EXPECT_EQ(Descriptor().Hash(), 0u);
    // The second key leaves out its last element, which then reads as nil. It equals the first
    // key, and a repeated key is refused.
    EXPECT_THROW(ReadHex<AllocatedViewsData>("92c082"
                                             "93c0a16bc0"
                                             "c0"
                                             "92c0a16b"
                                             "c0"),
                 SerializationError);
}

TEST(MatchRecords, ShipsAreFoundById) {
    // The ids differ from the positions, so a lookup by index would fail here.
    const GameServerProtocol::PlayerData player{.ShipData = {{.ShipId = 4}, {.ShipId = 0}}};
    // The result points into the player's own list, so it is good only while that list stays
    // unchanged. An unknown id gives null, a negative one throws.
    EXPECT_EQ(player.GetShipDataByShipId(0), &player.ShipData[1]);
    EXPECT_EQ(player.GetShipDataByShipId(9), nullptr);
    EXPECT_THROW(player.GetShipDataByShipId(-1), std::invalid_argument);
}

TEST(MatchRecords, DronesSortByTierLevelAndModel) {
    using CommonProtocol::DroneData;
    const DroneData drones[] = {{1, "b", 3, 1}, {2, "b", 2, 5}, {3, "a", 2, 1}, {4, "b", 2, 1}};
    // The input order is mixed and includes a null, which the comparison must accept.
    std::vector<const DroneData*> sorted = {&drones[3], &drones[2], nullptr, &drones[0], &drones[1]};
    std::ranges::sort(sorted, [](auto x, auto y) { return DroneData::DronesCompareTo(x, y) < 0; });
    // Null comes first, then the higher third value (3 before 2), then the higher fourth (5 before
    // 1), and last the text in rising order, "a" before "b".
    EXPECT_THAT(sorted, testing::ElementsAre(nullptr, &drones[0], &drones[1], &drones[2], &drones[3]));
}

}  // namespace
}  // namespace ironwake
