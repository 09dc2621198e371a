/*
 * Checks the rules core by itself, without frames or a request channel. Commands are packed with a
 * fixed date and a serial number, then run singly or as a list; the outcome is read from the
 * serial number, the module states, the saved bytes and the state hash. The core runs the number
 * after its own, skips older ones without throwing, and throws on a gap. A rule that throws leaves
 * its changes in the state.
 */
#include <gmock/gmock.h>

#include "serialization/layouts/ranking_records.h"
#include "serialization/layouts/service_records.h"
#include "shared_logic/core/composite_module.h"
#include "shared_logic/core/shared_logic_exception.h"
#include "support/log_capture.h"
#include "support/rules_fixture.h"
#include "support/toy_rules.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

Command Numbered(int32_t serialNumber, const auto& arguments) {
    // The one date makes every replay see the same time, and is where the year in results such as
    // "1.5 at 2024" comes from.
    return {DateTime::FromCalendar(2024, 1, 1).Ticks, serialNumber, PackCommand(arguments)};
}

Command Hire(int32_t serialNumber) {
    // The captain is named after the number, so hires 1 and 2 add "1" and "2", and Hired() counts
    // the hires that ran.
    return Numbered(serialNumber, CaptainsModule_Hire{std::to_string(serialNumber)});
}

std::vector<std::string> EntryNames(ByteSpan saved) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Serializer::Deserialize<UserProfile>(saved).ModulesDict) names.push_back(name);
    return names;
}

class CoreTest : public testing::Test {
    GlobalScope _scope;

protected:
    std::shared_ptr<SharedLogicDefault> Core = toy::MakeCore();

    UserProfile Saved() { return Serializer::Deserialize<UserProfile>(Core->SerializedState()); }
    size_t Hired() { return Core->GetModule<toy::CaptainsModule>().State.HiredCaptains.size(); }
};

TEST_F(CoreTest, ANewPlayerIsSavedInListOrderButMadeInPriorityOrder) {
    EXPECT_THAT(EntryNames(Core->SerializedState()),
                ElementsAre("CaptainsModule", "EnemyWavesModule", "KZRandomModule"));
    // EnemyWavesModule stands before the random module in the list, yet its state already holds a
    // draw, so the random module must have been made first.
    EXPECT_EQ(Core->GetModule<toy::EnemyWavesModule>().State.CurrentNumSubWave, 128) << "the first draw of the seed";
}

TEST_F(CoreTest, ASaveLoadsToTheSameBytesAndKeepsEntriesThatNoModuleClaims) {
    Core->Process<bool>(Hire(1));
    UserProfile state = Saved();
    // A save with the entries in another order, one that no module knows, and none for
    // EnemyWavesModule. Loading must keep that order, carry the unknown bytes along, and add the
    // absent module at the end.
    state.ModulesDict = {{"KZRandomModule", state.ModulesDict["KZRandomModule"]},
                         {"FromTheFuture", FromHex("0102")},
                         {"CaptainsModule", state.ModulesDict["CaptainsModule"]}};

    Core = toy::MakeCore(state);
    const Bytes saved = Core->SerializedState();
    EXPECT_THAT(EntryNames(saved),
                ElementsAre("KZRandomModule", "FromTheFuture", "CaptainsModule", "EnemyWavesModule"));
    EXPECT_EQ(ToHex(Saved().ModulesDict["FromTheFuture"]), "0102");
    EXPECT_EQ(Hired(), 1);
    EXPECT_EQ(toy::LoadCore(saved)->SerializedState(), saved);
}

TEST_F(CoreTest, TheHashIgnoresWhoPlaysButNotTheOrderOfEntries) {
    const int32_t hash = Core->GetStateControlHash();
    const Guid player = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    Core->SetPlayerId(player);
    Core->SetSharedLogicVersion(7);
    Core->SetCommandSerialNumber(9);
    EXPECT_EQ(Core->GetStateControlHash(), hash);
    EXPECT_EQ(Core->PlayerId(), player);
    EXPECT_EQ(Core->CommandSerialNumber(), 9);

    // The copy carries the new id and numbers, which the hash ignores, so a different hash can
    // come from the order alone. Cores that are to agree must hold their entries in the same
    // order.
    UserProfile reordered = Saved();
    std::ranges::reverse(reordered.ModulesDict);
    EXPECT_NE(toy::MakeCore(reordered)->GetStateControlHash(), hash);
}

TEST_F(CoreTest, AReplayOnASecondCoreEndsInTheSameHash) {
    const Command commands[] = {Hire(1), Numbered(2, EnemyWavesModule_CompleteSubWave{}), Hire(3)};
    const int32_t atFirst = Core->GetStateControlHash();
    Core->ApplyCommands(std::span(commands).first(2));
    // The second core starts from the save at number 2 and is given all three commands; it skips 1
    // and 2 and runs 3, so it ends where the first core does.
    const auto server = toy::LoadCore(Core->SerializedState());

    Core->Process<bool>(commands[2]);
    server->ApplyCommands(commands);
    EXPECT_EQ(server->GetStateControlHash(), Core->GetStateControlHash());
    EXPECT_NE(server->GetStateControlHash(), atFirst);
}

TEST_F(CoreTest, OnlyTheNextSerialNumberIsExecuted) {
    Core->SetCommandSerialNumber(5);
    EXPECT_FALSE(Core->Process<bool>(Hire(5)));
    EXPECT_THAT([&] { Core->Execute(Hire(7)); },
                ThrowsMessage<SharedLogicException>(
                    StrEq("Some commands were lost. State command serial number: 5 current command serial number: 7 "
                          "command type: S.CaptainsModule_Hire")));
    EXPECT_EQ(Hired(), 0);

    // Number 6 runs and stays although 8 leaves a gap after it: a list is not undone as a whole
    // when it fails halfway.
    const Command misordered[] = {Hire(6), Hire(8)};
    EXPECT_THAT([&] { Core->ApplyCommands(misordered); },
                testing::Throws<SharedLogicException>(testing::Field(&SharedLogicException::ExceptionType,
                                                                     SharedLogicExceptionType::WRONG_COMMANDS_ORDER)));
    EXPECT_EQ(Core->CommandSerialNumber(), 6);
    EXPECT_EQ(Hired(), 1);

    const Command overlapping[] = {Hire(5), Hire(6), Hire(7)};
    Core->ApplyCommands(overlapping);
    EXPECT_EQ(Core->CommandSerialNumber(), 7) << "what the state has had already is skipped";
    EXPECT_EQ(Hired(), 2);
}

// A command may carry the code of any record that the server keeps, not only of an argument record.
TEST_F(CoreTest, ACommandWithTheCodeOfAnotherRecordIsNamedAfterIt) {
    // Number 2 on a core that stands at 0 is a gap, so the command fails before a module is looked
    // for, and the message shows the name found for its code.
    const auto lost = [&](const auto& record) {
        try {
            Core->Execute(Numbered(2, record));
        } catch (const SharedLogicException& error) {
            EXPECT_EQ(error.ExceptionType, SharedLogicExceptionType::LOST_COMMANDS);
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_THAT(lost(UserProfile{}), testing::EndsWith("current command serial number: 2 command type: S.UserProfile"));
    EXPECT_THAT(lost(MatchEnd{}), testing::EndsWith("command type: S.MatchEnd"));
    EXPECT_THAT(lost(LeagueTopRequest{}), testing::EndsWith("command type: S.LeagueTopRequest"));
    EXPECT_THROW(Core->Execute(Numbered(2, KZRandomModuleState{})), std::out_of_range) << "a module's state is no such";
    EXPECT_EQ(Core->CommandSerialNumber(), 0);

    const Command commands[] = {Numbered(1, MatchEnd{.MatchId = "m", .Result = MatchResult::Win}), Hire(2)};
    EXPECT_EQ(Core->CommandsInJson(commands),
              "{\r\n\"S.MatchEnd\" : {\"MatchId\":\"m\",\"Result\":1,\"Extra\":null},\r\n"
              "\"S.CaptainsModule_Hire\" : {\"captainId\":\"2\"}\r\n}");
    // Number 1 is next in line, so this command passes the order check and fails at the search for
    // a module instead.
    EXPECT_THAT([&] { Core->Execute(commands[0]); },
                ThrowsMessage<std::logic_error>(StartsWith("Module MatchEnd not found. dump=")));
}

struct VersionedStates final : DefaultStateFactory {
    int32_t StateVersion() const override { return 3; }
};

TEST_F(CoreTest, ANewPlayersStateHasOnlyTheIdAndTheFactorysVersion) {
    const Guid player = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    UserProfile made = VersionedStates().MakeDefaultState(player);
    EXPECT_EQ(made.Version, 3);
    // The first three groups are stored with their bytes reversed, as 00112233 becomes 33221100,
    // 4455 becomes 5544 and 6677 becomes 7766; the last eight bytes keep their order.
    EXPECT_EQ(ToHex(made.UserId), "33221100554477668899aabbccddeeff");

    const Definitions defs;
    const UserProfile created = DefaultState::CreateDefaultState(defs, player);
    PlayerStateUpgrader().UpgradeVersion0to1(defs);
    made.Version = 0;
    EXPECT_EQ(Serializer::Serialize(created), Serializer::Serialize(made));
    EXPECT_EQ(toy::MakeCore(created)->PlayerId(), player);
}

TEST_F(CoreTest, AResultMustBeOfTheKindAskedFor) {
    EXPECT_EQ(Core->Process<std::string>(Numbered(1, EnemyWavesModule_GiveRewardShipKill{1.5f})), "1.5 at 2024");
    // A command without a result reads as an empty text, but asking it for a bool throws, and so
    // does asking a hire for a text.
    EXPECT_EQ(Core->Process<std::string>(Numbered(2, EnemyWavesModule_StartSubWave{})), "");
    EXPECT_THROW(Core->Process<bool>(Numbered(3, EnemyWavesModule_StartSubWave{})), std::logic_error);
    EXPECT_THROW(Core->Process<std::string>(Hire(4)), std::logic_error);
}

TEST_F(CoreTest, NothingIsUndoneWhenARuleThrows) {
    EXPECT_THROW(Core->Execute({0, 1, FromHex("c1")}), SerializationError);
    EXPECT_EQ(Core->CommandSerialNumber(), 0) << "an undecodable command is no command";

    // Board sets BoardCaptain and then throws. The number has moved and the change stays, so a
    // state must not be saved after such a failure.
    EXPECT_THROW(Core->Execute(Numbered(1, CaptainsModule_Board{"voss"})), std::runtime_error);
    EXPECT_EQ(Core->CommandSerialNumber(), 1);
    EXPECT_EQ(Core->GetModule<toy::CaptainsModule>().State.BoardCaptain, "voss");
}

TEST_F(CoreTest, ACoreWithoutATableRefusesWhatItCannotFindByName) {
    EXPECT_THAT([&] { Core->Execute(Numbered(1, KZRandomModuleState{})); },
                ThrowsMessage<std::logic_error>(StartsWith("Wrong command id. dump={\"CommandId\":")));
    // The number is 2 because the refused command above was counted. The module's name is the part
    // of the command's name before the first underscore, here ChestsModule.
    EXPECT_THAT([&] { Core->Execute(Numbered(2, ChestsModule_Ironwake_GiveRewardFromChest{"chest"})); },
                ThrowsMessage<std::logic_error>(StartsWith("Module ChestsModule not found. dump=")));
}

// Where the core above throws, this one returns an empty result. The number still has to advance,
// or the next command would look like a gap.
TEST_F(RulesTest, AnUnknownCodeOnlyAdvancesTheSerialNumber) {
    const int32_t hash = Core().GetStateControlHash();
    EXPECT_EQ(Core().Execute(Numbered(1, ShipModule_UnEquipItem{})), CommandResult());
    EXPECT_EQ(Core().CommandSerialNumber(), 1);
    EXPECT_EQ(Core().GetStateControlHash(), hash);
}

TEST_F(CoreTest, CommandsAndStateCanBeReadAsJson) {
    const Command commands[] = {Hire(1), Numbered(2, EnemyWavesModule_StartSubWave{})};
    EXPECT_EQ(Core->CommandsInJson({}), "");
    EXPECT_EQ(
        Core->CommandsInJson(commands),
        "{\r\n\"S.CaptainsModule_Hire\" : {\"captainId\":\"1\"},\r\n\"S.EnemyWavesModule_StartSubWave\" : {}\r\n}");

    Core->ApplyCommands(commands);
    Json state = Json::Parse(Core->StateInJson());
    EXPECT_EQ(state["header"]["CommandSerialNumber"], Json(2));
    EXPECT_EQ(state["header"]["ModulesDict"].Dump(), "{}") << "as of the last save";
    // The modules are read live: a new player's 128 has become 130 after the two commands.
    EXPECT_EQ(state["modules"]["EnemyWavesModule"]["CurrentNumSubWave"], Json(130));
}

TEST_F(CoreTest, ACoreKeepsTheSerializerThatItWasBuiltWith) {
    // The mode is switched after the fixture's core was built, so that core goes on writing binary
    // while the new one writes text.
    Serializer::SetTextMode();
    const auto textual = toy::MakeCore();
    EXPECT_TRUE(textual->Process<bool>(Hire(1)));
    EXPECT_EQ(toy::LoadCore(textual->SerializedState())->GetStateControlHash(), textual->GetStateControlHash());
    EXPECT_EQ(textual->SerializedState().front(), '{');
    EXPECT_EQ(Core->SerializedState().front(), 0x97);
}

// The game's container goes on handing out modules after the rules have been built anew; never those of the old rules.
TEST_F(CoreTest, AnotherContainerHandsOutTheModulesOfTheRulesItHoldsNow) {
    Container game;
    // Registered once, from the first core's list. The second pass must still give the new core's
    // modules, so Resolve has to go by the ISharedLogic held at that moment.
    RegisterModulesInContainer(game, Core->SerializableModules());
    const std::shared_ptr<SharedLogicDefault> next = toy::MakeCore();
    for (const std::shared_ptr<SharedLogicDefault>& rules : {Core, next}) {
        game.RegisterInstance<ISharedLogic>(rules);
        for (const ModuleType& type : rules->SerializableModules()) {
            EXPECT_EQ(game.Resolve(type.Id), rules->Container().Resolve(type.Id)) << type.Name();
        }
    }
}

struct Unbuildable final : SharedLogicModule<EmptyState> {
    Unbuildable() { throw std::runtime_error("no keel"); }
};

TEST_F(CoreTest, AModuleThatCannotBeMadeLeavesNoCore) {
    LogCapture logged;
    const ModuleType modules[] = {DescribeModule<Unbuildable>()};
    EXPECT_THROW(SharedLogicDefault(modules, {}, Definitions()), std::runtime_error);
    EXPECT_THAT(logged.Errors,
                ElementsAre(HasSubstr("Unbuildable, exception: no keel"), StartsWith("Can't resolve module: ")));
}

struct Squadron final : SharedLogicModule<GenerationModuleState> {
    Injected<std::string> Name;
    Injected<const DefTable<SettingDef>> Settings{"Settings"};

    // With no definitions the count of settings is 0, so a new "red" gets 3 and a new "white"
    // would get 5; a 9 therefore shows that the saved state was used.
    void MakeDefaultState() override { State.Generation = std::ssize(*Name) + std::ssize(*Settings); }
};

struct Fleet final : CompositeModule<Squadron> {
    std::vector<std::string> GetModuleNames() const override { return {"white", "red"}; }
    // Gives each child its own name to inject, which is how two children of one type differ.
    void CustomizeDependencyInjectionContainer(const std::string& name, ironwake::Container& container) override {
        container.RegisterInstance(std::make_shared<std::string>(name));
    }
};

TEST_F(CoreTest, ACompositeLoadsTheChildrenItFindsAndKeepsTheEntriesItDoesNotKnow) {
    // Fleet does not list "blue", so that entry is carried along; "white" is loaded and "red" is
    // made new. Saved entries keep their place and the new one follows.
    const CompositeModuleState before{
        {{"blue", FromHex("01")}, {"white", Serializer::Serialize(GenerationModuleState{9})}}};
    const ModuleType modules[] = {DescribeModule<Fleet>()};
    SharedLogicDefault core(modules, {.ModulesDict = {{"Fleet", Serializer::Serialize(before)}}}, Definitions());

    Fleet& fleet = core.GetModule<Fleet>();
    EXPECT_EQ(fleet.Modules["white"]->State.Generation, 9);
    EXPECT_EQ(fleet.Modules["red"]->State.Generation, 3);
    const auto after = Serializer::Deserialize<CompositeModuleState>(fleet.SerializedState());
    EXPECT_THAT(after.ModulesDict, ElementsAre(testing::Key("blue"), testing::Key("white"), testing::Key("red")));
}

}  // namespace
}  // namespace ironwake
