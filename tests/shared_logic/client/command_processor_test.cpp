/*
 * Runs the command processor through frames, a database file and a scripted request channel, and
 * looks at what gets saved, sent and reported. The fixture puts settings, log, channel and rules
 * into the container before it registers the processor; a restart repeats this with the state that
 * storage holds. A command changes the live core at once, while a sync, as a rule on a later
 * frame, writes the state and in online play sends a batch. The scripted server replays each
 * confirmed batch on its own core and compares hashes, so the two cores must stay in step.
 */
#include "shared_logic/client/command_processor.h"

#include "foundation/config/config.h"
#include "foundation/di/container_extensions.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/client/storage_initializer.h"
#include "shared_logic/host/request_channel.h"
#include "shared_logic/host/time_provider.h"
#include "shared_logic/storage/storage.h"
#include "support/engine_test.h"
#include "support/other_program.h"
#include "support/recorded_remote_log.h"
#include "support/toy_rules.h"

namespace ironwake {
namespace {

using SharedLogicCommand::CaptainsModule::Board;
using SharedLogicCommand::CaptainsModule::Hire;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

// A server that answers when the test tells it to, after replaying the batch on a core of its own.
struct ScriptedServer final : IRequestChannel {
    struct Sent : QueuedRequest {
        ProcessCommandsBatchRequest Header;
        CommandBatch Batch;
        Completion OnComplete;
    };

    std::vector<std::shared_ptr<Sent>> Requests;
    std::shared_ptr<SharedLogicDefault> Core = toy::MakeCore();
    int Cancellations = 0;
    bool Frozen = false;

    std::shared_ptr<QueuedRequest> SendRequest(std::string method, Request header, Completion onComplete,
                                               NilableBytes data, NilableBytes state, bool async) override {
        EXPECT_EQ(method, "ProcessCommandsBatchRequest");
        EXPECT_FALSE(state.empty() || async);
        Sent& sent = *Requests.emplace_back(std::make_shared<Sent>());
        sent.Header = header.ProcessCommandsBatchRequest.value();
        sent.Batch = Serializer::Deserialize<CommandBatch>(data);
        sent.OnComplete = std::move(onComplete);
        return Requests.back();
    }
    void CancelRequest(const QueuedRequest&) override { ++Cancellations; }
    bool IsFrozen() const override { return Frozen; }

    void Confirm() {
        Sent& sent = *Requests.back();
        // The replay comes first, because the header's hash is that of the state after the last
        // command of the batch. Commands this core has had already are skipped.
        Core->ApplyCommands(sent.Batch.commandsList);
        EXPECT_EQ(sent.Header.hashCode, Core->GetStateControlHash());
        EXPECT_EQ(sent.Header.CommandCount, std::ssize(sent.Batch.commandsList));
        sent.Finished = true;
        sent.OnComplete({.ResponseCode = ResponseCode::OK}, {});
    }

    // Fails through the channel's event instead of the request's own completion. The batch is not
    // replayed, so the profile in the answer lacks the refused commands.
    void Refuse(ResponseCode code) {
        Requests.back()->Finished = true;
        OnFailed.Raise({.ResponseCode = code, .ActualUserProfile = Core->SerializedState()}, std::exception());
    }

    // The serial numbers of each batch, as in "1 2|3".
    std::string Batches() const {
        std::string text;
        // Each number is followed by a space, and the last space of a batch becomes the bar:
        // batches 1 2 and 3 grow as "1 2 ", "1 2|", "1 2|3 ", "1 2|3|".
        for (const auto& sent : Requests) {
            for (const Command& command : sent->Batch.commandsList) text += fmt::format("{} ", command.SerialNumber);
            text.back() = '|';
        }
        return text.substr(0, text.size() - 1);
    }
};

class CommandProcessorTest : public EngineTest {
protected:
    CommandProcessorTest() { StartGame(); }

    void StartGame() {
        Container& container = ContainerHolder::Container();
        container.RegisterInstance<Config>(Settings).RegisterInstance<IRemoteLog>(Remote);
        container.RegisterInstance<IRequestChannel>(Server);
        OnSharedLogicExceptionEvent().Add([this](const std::string& message) { Critical.push_back(message); });

        const std::optional<Bytes> saved = Storage().UserProfile();
        container.RegisterInstance<ISharedLogic>(saved ? toy::LoadCore(*saved) : toy::MakeCore());
        RegisterEngineSingleton<CommandProcessor>(container, {.Persistent = true});
        Processor().OnSyncFinished.Add([this] { ++Syncs; });
    }

    // Server, Settings and the counters belong to the fixture and outlive the restart, so requests
    // sent before it still show in Batches().
    void RestartGame() {
        Restart();
        StartGame();
    }

    // Commands now go to the server; keepsLog chooses whether they are also kept in storage until
    // it confirms them. Settings is changed after StartGame has registered it, so the tests rely
    // on the processor seeing the new values.
    void PlayOnline(bool keepsLog) {
        Settings.UseLocalState = false;
        Settings.EnableOfflineSharedLogic = keepsLog;
    }

    void HireAndSync() {
        Hire("voss");
        RunFrames(1);
    }

    static CommandProcessor& Processor() { return ContainerHolder::Container().Require<CommandProcessor>(); }
    static ISharedLogic& Core() { return ContainerHolder::Container().Require<ISharedLogic>(); }
    static IStorage& Storage() { return StorageInitializer::RequireStorage(); }
    // Loads the stored profile into a core of its own, so it tells what was saved, not what the
    // running game has reached. It needs an earlier save, since value() throws on an empty
    // optional.
    static int32_t SavedSerial() { return toy::LoadCore(Storage().UserProfile().value())->CommandSerialNumber(); }

    Config Settings;
    ScriptedServer Server;
    RecordedRemoteLog Remote;
    std::vector<std::string> Critical;
    int Syncs = 0;
};

TEST_F(CommandProcessorTest, AFrameWithACommandEndsInASaveThatTheNextStartLoads) {
    EXPECT_TRUE(Hire("voss"));
    EXPECT_TRUE(Storage().IsStorageEmpty());
    RunFrames(5);
    EXPECT_EQ(Syncs, 1);
    EXPECT_THAT(Server.Requests, IsEmpty());

    const Bytes before = Core().SerializedState();
    RestartGame();
    EXPECT_EQ(Core().SerializedState(), before);
}

TEST_F(CommandProcessorTest, CommandsAreStampedByTheServersClockWhenThereIsOne) {
    struct Clock final : ITimeProvider {
        bool IsSynced() const override { return true; }
        DateTime Now() const override { return DateTime::FromCalendar(1999, 1, 1); }
    };
    EXPECT_EQ(SharedLogicCommand::EnemyWavesModule::GiveRewardShipKill(2), "2 at 2030");
    ContainerHolder::Container().RegisterSingleton<ITimeProvider, Clock>();
    EXPECT_EQ(SharedLogicCommand::EnemyWavesModule::GiveRewardShipKill(2), "2 at 1999");
}

TEST_F(CommandProcessorTest, EventsFollowTheCommandPlainOnesFirstAndASubscriberMaySendTheNext) {
    auto& captains = Core().GetModule<toy::CaptainsModule>();
    auto& waves = Core().GetModule<toy::EnemyWavesModule>();
    std::vector<std::string> heard;
    const auto hear = [&](std::string_view what) {
        heard.push_back(fmt::format("{} {}", what, Core().CommandSerialNumber()));
    };
    // Subscribed in the reverse of the expected order, so the order heard cannot come from the
    // order of subscribing.
    const Subscription listening[] = {
        waves.OnSubWaveStart.Subscribe([&](int32_t) {
            hear("ordered");
            // The check for number 1 ends the chain: StartSubWave raises this same event, and
            // would otherwise send another command each time.
            if (Core().CommandSerialNumber() == 1) SharedLogicCommand::EnemyWavesModule::StartSubWave();
        }),
        waves.OnAlarm.Subscribe([&] { hear("alarm"); }),
        captains.OnCaptainHired.Subscribe([&](const std::string& id) { hear(id); }),
        Processor().OnCommandProcessed.Subscribe([&] { hear("processed"); }),
    };

    Hire("voss");
    EXPECT_THAT(heard,
                ElementsAre("processed 1", "voss 1", "alarm 1", "ordered 1", "processed 2", "alarm 2", "ordered 2"));
    EXPECT_EQ(Processor().RAMBuffer.commandsList.size(), 2);
}

TEST_F(CommandProcessorTest, NoCommandStartsInsideAnother) {
    // OnCommandProcessed is raised while the command still counts as running, unlike the module
    // events, whose subscribers may send another. The refused hire leaves the serial number at 1.
    const Subscription listening = Processor().OnCommandProcessed.Subscribe([] {
        EXPECT_THAT([] { Hire("okoro"); },
                    ThrowsMessage<std::logic_error>(
                        StrEq("You can't call Shared Logic command during execution of another command")));
    });
    Hire("voss");
    EXPECT_EQ(Core().CommandSerialNumber(), 1);
}

TEST_F(CommandProcessorTest, AHalfAppliedCommandIsNeverSavedOrSent) {
    PlayOnline(true);
    HireAndSync();
    Server.Confirm();

    // Board changes the state and then throws, so the live core holds half a command. From here on
    // commands are refused, and neither a save nor a batch may include that state, in online or in
    // local play.
    Processor().Guarded([] { Board("voss"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Guid().ToString()), "caused by: mutiny"));
    EXPECT_THAT(Critical, ElementsAre("CRITICAL EXCEPTION IN SHARED LOGIC: \nmutiny\n"));
    EXPECT_THROW(Hire("okoro"), std::logic_error);

    RunFrames(2);
    Settings.UseLocalState = true;
    RunFrames(2);
    EXPECT_EQ(SavedSerial(), 1);
    EXPECT_EQ(Server.Batches(), "1");
    EXPECT_FALSE(Storage().IsHaveAnyCommands());
}

TEST_F(CommandProcessorTest, AFrozenChannelRefusesCommands) {
    Server.Frozen = true;
    // The refusal is a false result and a log line, not an exception, and the command does not
    // run: the core still stands at 0.
    EXPECT_FALSE(Hire("voss"));
    EXPECT_THAT(
        Remote.Lines,
        ElementsAre("SaveSystem: CommandProcessor: CRITICAL EXCEPTION IN SHARED LOGIC: request queue is frozen"));
    EXPECT_EQ(Core().CommandSerialNumber(), 0);
}

TEST_F(CommandProcessorTest, ASyncWaitsForEnoughCommandsEnoughTimeAndPermission) {
    Settings.CommandsBatchSize = 2;
    Settings.CommandsSyncTimeout = 1;
    Hire("voss");
    RunFor(2);
    EXPECT_EQ(Syncs, 0);
    HireAndSync();
    EXPECT_EQ(Syncs, 1);

    // Two commands are enough, but the timeout has not passed since the last sync. Once it has,
    // the missing permission still holds the sync back, and giving it syncs inside the call,
    // without a frame.
    Hire("voss");
    HireAndSync();
    EXPECT_EQ(Syncs, 1);
    Processor().SetSyncAllowed(false);
    RunFor(2);
    EXPECT_EQ(Syncs, 1);
    Processor().SetSyncAllowed(true);
    EXPECT_EQ(Syncs, 2);
}

TEST_F(CommandProcessorTest, WithoutPackingTheSaveFollowsAtOnce) {
    Settings.DontPackMultipleCommands = true;
    RunFrames(1);
    Hire("voss");
    EXPECT_EQ(SavedSerial(), 1);
}

TEST_F(CommandProcessorTest, ASaveThatFailsIsTriedAgainUntilItSucceeds) {
    HireAndSync();
    OtherProgram other(Data.Path("database.sqlite"));
    // This takes SQLite's write lock: the game can still read, as SavedSerial() does below, but
    // cannot write.
    other.Run("begin immediate");
    Hire("okoro");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("The game cannot be saved: database is locked"));
    EXPECT_EQ(Syncs, 1);
    EXPECT_EQ(SavedSerial(), 1);

    other.Run("rollback");
    RunFrames(1);
    EXPECT_EQ(SavedSerial(), 2);
}

TEST_F(CommandProcessorTest, DirectModeSendsOneBatchAtATime) {
    PlayOnline(false);
    // Command 1 goes out on the first frame; 2 and 3 wait for its answer and then travel together.
    for (int i = 0; i < 3; ++i) HireAndSync();
    EXPECT_EQ(Server.Batches(), "1");
    EXPECT_EQ(Server.Requests[0]->Batch.controlHash, 0);

    Server.Confirm();
    RunFrames(1);
    Server.Confirm();
    EXPECT_EQ(Server.Batches(), "1|2 3");
    EXPECT_EQ(SavedSerial(), 3);
    EXPECT_FALSE(Storage().IsHaveAnyCommands());
}

TEST_F(CommandProcessorTest, DirectModeSendsACommandOnceEvenWhenTheSaveAfterItFails) {
    PlayOnline(false);
    HireAndSync();
    Server.Confirm();
    OtherProgram other(Data.Path("database.sqlite"));
    other.Run("begin immediate");
    HireAndSync();
    EXPECT_THAT(TakeErrors(), ElementsAre("The game cannot be saved: database is locked"));
    Server.Confirm();

    other.Run("rollback");
    // Command 2 was sent although its save failed. Later frames must not send it again, or the
    // batches would read "1|2|2".
    RunFrames(2);
    EXPECT_EQ(Server.Batches(), "1|2");
    HireAndSync();
    EXPECT_EQ(SavedSerial(), 3);
    EXPECT_EQ(Server.Batches(), "1|2|3");
}

TEST_F(CommandProcessorTest, LoggedModeResendsAfterARestartInOneBatchForEachVersion) {
    PlayOnline(true);
    HireAndSync();
    HireAndSync();
    Settings.SharedConfig.DefinitionsVersion = 2;
    HireAndSync();
    // Nothing has been confirmed, so the log still holds commands 1 to 3, and replaying them on a
    // new player must give the saved state.
    const auto replayed = toy::MakeCore();
    CommandProcessor::ApplyCommandsFromLogToState(*replayed);
    EXPECT_EQ(replayed->SerializedState(), Storage().UserProfile());

    RestartGame();
    // Commands 1 and 2 share a definitions version and form one batch, though 1 had been sent
    // alone before the restart; 3 was made under version 2 and gets its own.
    for (int i = 0; i < 2; ++i) {
        RunFrames(1);
        Server.Confirm();
    }
    RunFrames(1);
    EXPECT_EQ(Server.Batches(), "1|1 2|3");
    EXPECT_EQ(Server.Requests.back()->Batch.DefinitionsVersion, 2);
    EXPECT_EQ(Server.Requests.back()->Batch.controlHash, Core().GetStateControlHash());
    EXPECT_FALSE(Storage().IsHaveAnyCommands());
    EXPECT_THAT(Remote.Lines, Contains("SaveSystem: Commands sent to server: 1, 2"));
}

TEST_F(CommandProcessorTest, LoggedModeWritesCommandsAndStateTogetherOrNotAtAll) {
    PlayOnline(true);
    OtherProgram other(Data.Path("database.sqlite"));
    // The trigger makes the profile's insert fail, not that of the commands. As the log is empty
    // afterwards, both writes must belong to one transaction.
    other.Run("create trigger Refuse before insert on UserProfile begin select raise(abort, 'disk full'); end");
    HireAndSync();
    EXPECT_THAT(Critical,
                ElementsAre(StartsWith("Something went really wrong during operating with storage: disk full")));
    EXPECT_FALSE(Storage().IsHaveAnyCommands());
    EXPECT_EQ(Syncs, 0);

    other.Run("drop trigger Refuse");
    RunFrames(1);
    EXPECT_EQ(Server.Batches(), "1");
}

TEST_F(CommandProcessorTest, ABatchThatDoesNotEndInAHashIsNotSent) {
    PlayOnline(true);
    // Rows are put straight into the log. The first has no hash; the second differs in
    // SharedLogicCrc, so the first would have to close a batch of its own, which it cannot do.
    Storage().AddCommand({.SerialNumber = 1});
    RunFrames(1);
    Storage().AddCommand({.SerialNumber = 2, .SharedLogicCrc = 5, .Hash = 1});
    RunFrames(1);
    EXPECT_THAT(Critical, ElementsAre("Can't find command hash in last command: #0",
                                      "Command version changed, but I can't find command hash in prev command: #1"));
    EXPECT_THAT(Server.Requests, IsEmpty());
}

TEST_F(CommandProcessorTest, OnlyARejectionOfTheStateReplacesItWithTheServers) {
    PlayOnline(true);
    HireAndSync();
    Server.Refuse(ResponseCode::SERVER_EXCEPTION);
    HireAndSync();
    EXPECT_EQ(Server.Batches(), "1|1 2");

    Server.Refuse(ResponseCode::HASH_CHECK_FAILED);
    // Between the rejection and the frames that put the server's state in place, commands are
    // refused.
    EXPECT_FALSE(Hire("okoro"));
    RunFrames(2);
    // The server confirmed nothing, so this is a new player's state: both hires are gone, from the
    // state and from the log.
    EXPECT_EQ(Storage().UserProfile(), Server.Core->SerializedState());
    EXPECT_FALSE(Storage().IsHaveAnyCommands());
    EXPECT_EQ(Server.Cancellations, 1);
}

}  // namespace
}  // namespace ironwake
