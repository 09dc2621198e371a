/*
 * Runs the game client against a test server to pin down how it sends batches of commands, retries
 * failures, logs play while offline, keeps time and reports trouble in message boxes. A test makes
 * the server misbehave through NextFault, FailNext or Amend, and gives currency over several
 * frames so that the client has something to send. Whatever must affect the first request is set
 * before Restart or Launch. ServerCatchesUp then tells whether the two sides agree again.
 */
#include "serialization/json.h"
#include "server/link/network_state.h"
#include "server/link/request_queue.h"
#include "server/link/shared_time.h"
#include "server/log/server_log.h"
#include "shared_logic/client/command_processor.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/player_module.h"
#include "shared_logic/storage/storage.h"
#include "support/online_test.h"

namespace ironwake {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kBatch = "ProcessCommandsBatchRequest";

class ServerLink : public OnlineTest {
protected:
    // Each frame's command is a batch of its own.
    void EarnForFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Give({.Hard = 1});
            RunFrames(1);
        }
    }

    void AnswerWith(std::string_view method, std::function<void(Response&)> change) {
        // Amend holds one function, so a second call to AnswerWith replaces the first. The lambda
        // outlives this call and copies its captures, but the copy of method is still a view, so
        // its text must live on as a literal does.
        Server.Amend = [=](const std::string& called, Response& response, DataCollection&) {
            if (called == method) change(response);
        };
    }
};

class ServerLinkInBothModes : public ServerLink, public testing::WithParamInterface<bool> {
protected:
    ServerLinkInBothModes() { IsLogged = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(DirectAndLogged, ServerLinkInBothModes, testing::Bool());

TEST_P(ServerLinkInBothModes, BatchesArriveOneAtATimeAndReplayToTheSameState) {
    Restart();
    EarnForFrames(20);
    EXPECT_TRUE(ServerCatchesUp());

    EXPECT_EQ(Server.Calls.front().Method, "InitRequest");
    // The first request goes out before a session exists and carries 0. Later ones carry the id
    // that the server gave.
    EXPECT_EQ(Server.Calls.front().Header.SessionId, 0);
    EXPECT_EQ(Server.Calls.back().Header.SessionId, TestServer::kSessionId);
    EXPECT_EQ(Guid::FromBytes(Server.Calls.back().Header.UserId), Server.PlayerId);
    // Several batches must have been sent, or the limit of one request in flight would prove
    // little.
    EXPECT_GT(Server.CountCalls(kBatch), 3);
    EXPECT_EQ(Server.MostInFlight, 1);
}

TEST_P(ServerLinkInBothModes, EveryKindOfFailureIsRetriedAndLosesNothing) {
    Restart();
    // Six kinds of failure are queued, one of each, and are used up in this order.
    Server.FailNext(
        {Fault::Status500, Fault::Garbage, Fault::DropRequest, Fault::BadSignature, Fault::Silence, Fault::DropReply});
    EarnForFrames(5);
    Play("until GenericMessageBoxScreen 10\n expect GenericMessageBoxScreen \"No connection\"");

    EXPECT_TRUE(ServerCatchesUp(40));
    Play("wait 2\n expect-no GenericMessageBoxScreen");
    // Three of the six failures log an error. Dropped and unanswered requests are retried without
    // one.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(HasSubstr("code: 500"), HasSubstr("broken data"), HasSubstr("bad signature")));
}

TEST_F(ServerLink, TheBackKeyClosesTheConnectionBoxRatherThanLendItToTheNextMessage) {
    Restart();
    Server.NextFault = [](const std::string&) { return Fault::DropRequest; };
    EarnForFrames(1);
    Play("until GenericMessageBoxScreen 10\n back\n expect-no GenericMessageBoxScreen");
    // The cause has not gone away, so the box must return soon after it was closed, and the back
    // key must close it again.
    Play("until GenericMessageBoxScreen 2\n back");

    Server.FailNext({});
    // One tick lies far in the past, so the maintenance has already begun when the reply arrives.
    AnswerWith(kBatch, [](Response& response) { response.MaintenanceTimestamp = 1; });
    Play("wait 3\n expect GenericMessageBoxScreen \"Server maintenance\"");
}

TEST_F(ServerLink, WhatIsPlayedWhileTheServerIsDownSurvivesARestart) {
    IsLogged = true;
    Restart();
    Server.NextFault = [](const std::string&) { return Fault::DropRequest; };
    // In logged mode 150 frames without a server must bring up no connection box. The client goes
    // into offline mode instead.
    EarnForFrames(150);
    Play("expect-no GenericMessageBoxScreen");
    EXPECT_TRUE(Get<NetworkState>().OfflineMode());
    const BigInteger gems = Get<MoneyModule>().Hard();

    // The gems came from debugging commands, which the replay of the log must obey too.
    Server.Amend = [](const std::string&, Response&, DataCollection&) { AllowCheats(); };
    // The server has to answer again before the restart, since the start itself needs a reply.
    Server.FailNext({});
    Restart();
    // The server has not seen these commands, so the same amount after a restart must come from
    // the log.
    EXPECT_EQ(Get<MoneyModule>().Hard(), gems);
    EarnForFrames(2);
    EXPECT_TRUE(ServerCatchesUp());
    EXPECT_FALSE(Get<NetworkState>().OfflineMode());
}

// The server has lost what it had taken from the log: it would refuse the rest, so its state holds, as it does when
// it refuses a batch. A start that stopped on the gap would stop on it every time.
TEST_F(ServerLink, ALogThatNoLongerFollowsTheServersStateGivesWayToIt) {
    IsLogged = true;
    Restart();
    EarnForFrames(10);
    ASSERT_TRUE(ServerCatchesUp());
    // The state and the gems are taken after the server has caught up, so both describe the same
    // moment.
    const Bytes lost = Server.State;
    const BigInteger lostGems = Get<MoneyModule>().Hard();
    EarnForFrames(10);
    ASSERT_TRUE(ServerCatchesUp());

    Server.NextFault = [](const std::string&) { return Fault::DropRequest; };
    EarnForFrames(20);
    ASSERT_TRUE(Get<IStorage>().IsHaveAnyCommands());
    Server.FailNext({});
    // Play made 10 commands, then 10 more that reached the server, then 20 that stayed in the log.
    // Setting the server back to the first 10 leaves a gap of 10 before the log begins, so the log
    // is dropped and the gems return to lostGems.
    Server.State = lost;
    Restart();
    EXPECT_EQ(Get<MoneyModule>().Hard(), lostGems);
    EXPECT_FALSE(Get<IStorage>().IsHaveAnyCommands());
    EarnForFrames(5);
    EXPECT_TRUE(ServerCatchesUp());
    EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("does not follow the server's state")));
}

TEST_F(ServerLink, EachCriticalAnswerShowsItsBoxAndFreezesTheQueue) {
    // Each row gives the code, a text its box must show, and whether the player may close that
    // box.
    const std::tuple<ResponseCode, std::string, bool> cases[] = {
        {ResponseCode::WRONG_CLIENT_VERSION, "ID: 42", false},
        {ResponseCode::LOST_COMMANDS, "(LOST_COMMANDS)", false},
        {ResponseCode::WRONG_SESSION, "(WRONG_SESSION)", false},
        {ResponseCode::SERVER_MAINTENANCE, "dry dock", false},
        {ResponseCode::BANNED, "blocked: {piracy}", false},
        {ResponseCode::SERVER_EXCEPTION, "SERVER_EXCEPTION", true},
    };
    for (const auto& [code, text, canClose] : cases) {
        SCOPED_TRACE(text);
        // Clearing the previous case's answer first lets the new start go through undisturbed.
        Server.Amend = {};
        Restart();
        // The capture makes a copy of the code, because the server keeps the lambda beyond this
        // statement.
        AnswerWith(kBatch, [code = code](Response& response) {
            response.ResponseCode = code;
            // The braces show that this text is displayed as it stands and not taken for a format
            // pattern.
            response.DebugInfo = "{piracy}";
        });
        EarnForFrames(10);
        Play("wait 1\n expect GenericMessageBoxScreen \"" + text + "\"\n check-texts GenericMessageBoxScreen");
        Play(canClose ? "tap Close\n wait 1\n expect-no GenericMessageBoxScreen"
                      : "expect-no Close\n back\n wait 1\n expect GenericMessageBoxScreen");
        // Closing the box does not help: the queue stays frozen in the one case that can be closed
        // as well.
        EXPECT_TRUE(Get<RequestQueue>().IsFrozen());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("bad server response code")));
    }
    EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("TaskInitRequestQueue")));
    EXPECT_THAT(Logged.Warnings, Not(Contains(testing::AnyOf(HasSubstr("Token"), HasSubstr("987654321")))));
}

TEST_F(ServerLink, ABanOnTheFirstRequestShowsItsBox) {
    // The answer must be set before Launch, as InitRequest is the first request sent. It has no
    // DebugInfo, so the text ends at "blocked." with no reason after it.
    AnswerWith("InitRequest", [](Response& response) { response.ResponseCode = ResponseCode::BANNED; });
    Launch();
    Play("until GenericMessageBoxScreen 2\n wait 1\n expect GenericMessageBoxScreen \"has been blocked.\"");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ServerLink, AMismatchStoresTheServersStateAndStopsPlay) {
    IsLogged = true;
    Restart();
    ASSERT_TRUE(ServerCatchesUp());
    // Writing State directly bypasses the commands, so the server does not learn of the 1000 and
    // the hashes differ at the next check.
    Get<MoneyModule>().State.Hard += 1000;
    EarnForFrames(10);

    Play("wait 1\n expect GenericMessageBoxScreen \"out of step\"");
    // The server's state replaces the stored profile and the log is emptied, so the next start has
    // nothing left that disagrees.
    EXPECT_EQ(Get<IStorage>().UserProfile(), Server.State);
    EXPECT_FALSE(Get<IStorage>().IsHaveAnyCommands());
    const BigInteger gems = Get<MoneyModule>().Hard();
    Give({.Hard = 1});
    // A command given after the mismatch must have no effect.
    EXPECT_EQ(Get<MoneyModule>().Hard(), gems);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("HASH_CHECK_FAILED")));
}

TEST_F(ServerLink, CommandsFollowTheServersClockWhichIsAskedOnceAMinute) {
    Server.ClockAhead = TimeSpan::FromHours(1);
    Restart();
    EarnForFrames(40);
    // The difference is in minutes, so the tolerance of 0.1 allows six seconds.
    EXPECT_NEAR((Get<ISharedLogic>().CommandTimestamp() - DateTime::UtcNow()).TotalMinutes(), 60, 0.1);

    Get<CommandProcessor>().SetSyncAllowed(false);
    Play("back\n wait 10");
    Server.Calls.clear();
    // The run covers three full minutes with five seconds to spare, which makes three requests.
    RunFor(185);
    EXPECT_EQ(Server.CountCalls("SyncTime"), 3);

    // Whoever hears of the return first reads the time spent away, before any reply can tell it.
    Server.NextFault = [](const std::string&) { return Fault::Silence; };
    const DateTime lastSync = Get<SharedTime>().LastSyncDateTime();
    Play("away 1900");
    // The last reply may be up to a minute old when the player leaves, so the gap lies between
    // 1900 and 1960 seconds. That is 1930 give or take 30, with one second of slack.
    EXPECT_NEAR((Get<SharedTime>().Now() - lastSync).TotalSeconds(), 1930, 31);
}

TEST_F(ServerLink, APlayerBackAfterHalfAnHourIsWelcomedBack) {
    Restart();
    ASSERT_TRUE(ServerCatchesUp());
    Get<PlayerModule>().State.MaxFinishedWave = 25;
    // The change to State above is not a command, so a reply could report a mismatch. With the
    // server silent none arrives, and 1900 seconds is just over half an hour.
    Server.NextFault = [](const std::string&) { return Fault::Silence; };
    Play("away 1900\n expect WelcomeBackDialog");
}

TEST_F(ServerLink, HalfAnHourOfPlayWithoutAReplyStopsTheClock) {
    Restart();
    Get<CommandProcessor>().SetSyncAllowed(false);
    // The failing answer to the next SyncTime freezes the queue, so no later reply can set the
    // clock. The 65 seconds leave room for one such request.
    AnswerWith("SyncTime", [](Response& response) { response.ResponseCode = ResponseCode::SERVER_EXCEPTION; });
    RunFor(65);
    ASSERT_TRUE(Get<RequestQueue>().IsFrozen());
    TakeErrors();
    int desyncs = 0;
    const Subscription counting = Get<SharedTime>().OnTimeDesync.Subscribe([&] { ++desyncs; });
    const DateTime lastSync = Get<SharedTime>().LastSyncDateTime();

    // After 27 minutes the clock still runs on by itself. Four more take it past the half hour,
    // and from then on it gives the moment of the last reply.
    RunFor(27 * 60);
    EXPECT_GT(Get<SharedTime>().Now(), lastSync + TimeSpan::FromMinutes(26));
    RunFor(4 * 60);
    EXPECT_EQ(Get<SharedTime>().Now(), lastSync);
    // Reading the time again must give the same answer and must not announce the loss a second
    // time, as the count below confirms.
    EXPECT_EQ(Get<SharedTime>().Now(), lastSync);
    EXPECT_EQ(desyncs, 1);
    EXPECT_FALSE(Get<SharedTime>().IsSynced());
}

TEST_F(ServerLink, TheFirstReplySetsTheClockBeforeAnythingReadsIt) {
    Server.ClockAhead = TimeSpan::FromHours(-1);
    // The server runs an hour behind and announces maintenance 30 minutes after its own time.
    // Against the local clock that moment is already half an hour past and would bring up the box,
    // but on the server's clock 29 minutes and some seconds remain.
    AnswerWith("InitRequest",
               [](Response& response) { response.MaintenanceTimestamp = response.Timestamp + 30 * kTicksPerMinute; });
    Launch();
    ASSERT_TRUE(RunUntil([] { return Global<GameInitState>().InitComplete; }, 1));
    EXPECT_NEAR((Get<ISharedLogic>().CommandTimestamp() - DateTime::UtcNow()).TotalMinutes(), -60, 0.1);
    Play("wait 1\n expect GenericStatusMessage \"0:29:\"\n expect-no GenericMessageBoxScreen");
}

TEST_F(ServerLink, AnnouncedMaintenanceCountsDownToItsBox) {
    Restart();
    // The moment is fixed once, outside the lambda, so each reply names the same one. Worked out
    // anew in each reply, it would keep moving away.
    const DateTime begin = DateTime::UtcNow() + TimeSpan::FromSeconds(3);
    AnswerWith(kBatch, [=](Response& response) { response.MaintenanceTimestamp = begin.Ticks; });
    EarnForFrames(15);
    Play("expect GenericStatusMessage \"begins in 0:00:02\"\n wait 4\n expect-no GenericStatusMessage");
    Play("expect GenericMessageBoxScreen \"Server maintenance\"");
}

TEST_F(ServerLink, NewDefinitionsApplyAtOnceOnlyWithTheFirstReply) {
    const auto sendPages = [](int32_t version) {
        return [version](Response& response) {
            // The doubled braces are fmt's escape for single ones. The new row ends in a comma and
            // replaces the file's opening bracket, so Marker becomes the first row and the rest
            // follow, which requires the file to start with that bracket and hold at least one
            // row.
            const std::string rows = fmt::format(R"([{{"Id": "Marker", "Value": "{}"}},)", version);
            const std::string page = ReadFile(AssetsFolder() + "/Definitions/Settings.json")->replace(0, 1, rows);
            response.DefsData = DefsData{std::vector<std::string>{"Settings"}, std::vector{page}, version};
        };
    };
    const auto marker = [] { return Get<Definitions>().SettingDefs.At("Marker").Value; };

    AnswerWith("InitRequest", sendPages(1000));
    Restart();
    EXPECT_EQ(marker(), "1000");

    // This replaces the answer to InitRequest, so the restart below receives no pages from it.
    // Version 1001 must therefore come from what the client kept when the batch reply brought it.
    AnswerWith(kBatch, sendPages(1001));
    EarnForFrames(20);
    Play("expect GenericMessageBoxScreen \"has been updated\"");
    EXPECT_EQ(marker(), "1000");
    Restart();
    EXPECT_EQ(marker(), "1001");
}

TEST_F(ServerLink, TheRemoteLogOutlastsAFailingServerAndARestart) {
    Configure = [](Config& config) { config.LogServerEnabled = config.LogCollectEngineErrors = true; };
    Server.NextFault = [](const std::string& method) {
        return method == "WriteLog.ashx" ? Fault::Status500 : Fault::None;
    };
    Restart();
    RemoteLog::LogError("Galley", "out of biscuits");
    Log::Error("mutiny");
    RunFor(6);
    // Exchanging the list for an empty one leaves the later check with just the uploads made after
    // this point.
    EXPECT_THAT(std::exchange(Server.LogUploads, {}), Contains(R"({"Game":"Ironwake","Errors":["mutiny"]})"));
    TakeErrors();

    Server.FailNext({});
    Restart();
    RunFor(8);
    const auto carriesIt = HasSubstr(R"( out of biscuits","Tag":"Galley","Type":2,"PlayerId":"0a1b2c3d-)");
    // The entry that could not be delivered must arrive after the restart, and exactly once.
    EXPECT_THAT(Server.LogUploads, Contains(carriesIt).Times(1));
}

TEST_F(ServerLink, ACancelledParallelRequestIsNotSentAgain) {
    Restart();
    int attempts = 0;
    Server.NextFault = [&](const std::string& method) {
        // The counter moves for Hail alone, because && skips it for other methods. It is at least
        // 1 afterwards, so each attempt at Hail is dropped.
        return method == "Hail" && ++attempts ? Fault::DropRequest : Fault::None;
    };
    const auto request = Get<RequestQueue>().SendRequest("Hail", {}, {}, kNil, kNil, true);
    RunFrames(5);
    // The first attempt has already been dropped, so the cancel falls while a retry is due.
    // Without it the next three seconds could bring a second attempt.
    Get<RequestQueue>().CancelRequest(*request);
    RunFor(3);
    EXPECT_EQ(attempts, 1);
}

}  // namespace
}  // namespace ironwake
