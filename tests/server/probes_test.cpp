/*
 * Tests the smaller network helpers: connection checks, player profiles, inbox messages,
 * reachability of the internet, the choice of a server by ping, and a replaying benchmark. Tests
 * on Probes run the game against the test server, while those on LoneProbes start from a bare
 * configuration and supply their own HTTP client, listener or server. In both, frames have to run
 * before a reply or a result is looked for.
 */
#include "server/link/request_queue.h"
#include "server/probes/connection_checker.h"
#include "server/probes/internet_reachability.h"
#include "server/probes/ping_servers.h"
#include "server/probes/request_queue_benchmark.h"
#include "server/profiles/localized_message.h"
#include "server/profiles/player_profile_client.h"
#include "support/engine_test.h"
#include "support/fake_http_client.h"
#include "support/line_collector.h"
#include "support/online_test.h"

namespace ironwake {
namespace {

using Probes = OnlineTest;

TEST_F(Probes, ACheckIsSharedAndFailsOnlyAtItsTimeLimit) {
    Restart();
    ASSERT_TRUE(ServerCatchesUp());
    const auto checker = SceneObject::Create("Checker")->AddComponent<ConnectionChecker>();
    std::string heard;
    // Each callback appends its mark, so heard records both the outcomes and their order. The last
    // argument is the time limit in seconds, which the runs of 1.5 outlast.
    const auto check = [&] { checker->CheckConnection([&] { heard += '+'; }, [&] { heard += '-'; }, 1); };

    Server.Calls.clear();
    // Both checks are asked for before a frame runs, so they share one SyncTime request, yet each
    // caller hears its own result.
    check();
    check();
    RunFor(1.5);
    EXPECT_EQ(Server.CountCalls("SyncTime"), 1);

    // Silence falls on SyncTime alone. The command given below can still be answered, and that
    // must not pass for a successful check.
    Server.NextFault = [](const std::string& method) { return method == "SyncTime" ? Fault::Silence : Fault::None; };
    check();
    Give({.Hard = 1});
    RunFor(1.5);
    EXPECT_EQ(heard, "++-");
    EXPECT_TRUE(ServerCatchesUp());
}

TEST_F(Probes, ProfilesAreFetchedByTheirIds) {
    Restart();
    const ProfileDTO stored{.PlayerId = Server.PlayerId, .Nick = "Hale"};
    // The reply carries a list of profiles even though one player was asked for.
    Server.Amend = [&](const std::string& method, Response&, DataCollection& reply) {
        if (method == "PlayerProfile_Get") reply.Data = MessagePack::Serialize(std::vector{stored});
    };
    PlayerProfileClient client;
    std::string nick;
    int updates = 0;
    client.OnProfilesUpdated.Add([&](const auto&) { ++updates; });
    client.Get(Server.PlayerId, [&](bool, const ProfileDTO& profile) { nick = profile.Nick; });

    ASSERT_TRUE(RunUntil([&] { return nick == "Hale"; }, 2));
    EXPECT_EQ(updates, 1);
    const auto call = std::ranges::find(Server.Calls, "PlayerProfile_Get", &TestServer::Call::Method);
    // In MessagePack c4 opens a byte string and 10 gives its length, 16, so the id travels as raw
    // bytes and not as text.
    EXPECT_EQ(ToHex(call->Header.PlayerProfile->Data), "c4103d2c1b0a000000408000123456789abc");
}

TEST(LocalizedMessage, SurvivesTheInbox) {
    const LocalizedMessage sent{.Id = 7,
                                .Message = std::vector{LocalizedMessageText{EngineSystemLanguage::Russian, "Привет"}}};
    const LocalizedMessage received =
        LocalizedMessageHelper::FromServerMessage(LocalizedMessageHelper::ToServerMessage(sent));
    EXPECT_EQ(received.Id, 7);
    EXPECT_EQ(received.Message.at(0).Title, "Привет");
    EXPECT_TRUE(received.ChestRewards.IsNil());
}

class LoneProbes : public EngineTest {
protected:
    LoneProbes() { RegisterConfig(Services, ""); }

    // Member initialisers run before the constructor's body, so Services is already bound when
    // RegisterConfig receives it.
    Container& Services = ContainerHolder::Container();
};

TEST_F(LoneProbes, OnlyAFetchThatFailsMakesTheHostUnreachable) {
    FakeHttpClient network;
    Services.RegisterInstance<IHttpClient>(network);
    Services.Require<Config>().DynamicURL = "http://harbour.example:8080/game";
    Spawn<InternetReachabilityInit>();
    RunFrames(1);
    IInternetReachability& reachability = Services.Require<IInternetReachability>();
    // The wait runs on another thread while get() blocks this one, so no frame passes meanwhile
    // and the answer must rest on what earlier frames have found.
    const auto waitOnAWorker = [&](int milliseconds) {
        return std::async(std::launch::async, [&] { return reachability.WaitInternet(milliseconds); }).get();
    };

    RunFrames(1);
    // Of the configured address just the host is kept: the scheme becomes https, and the port and
    // the path are dropped.
    EXPECT_EQ(network.Sent.at(0).Request.Url, "https://harbour.example");
    network.Sent[0].Fail("No route to host");
    RunFrames(1);
    EXPECT_FALSE(reachability.HasInternet());
    EXPECT_FALSE(waitOnAWorker(50));

    RunFor(10.5);
    // Even a 404 proves that the host answered, so it counts as reachable.
    network.Sent.at(1).Answer(404);
    RunFrames(1);
    EXPECT_TRUE(waitOnAWorker(5000));

    RunFor(14);
    // The third fetch gets no answer and is given up within the 14 seconds, but an aborted fetch
    // leaves the earlier verdict standing.
    EXPECT_TRUE(network.Sent.at(2).IsAborted());
    EXPECT_TRUE(reachability.HasInternet());
}

TEST_F(LoneProbes, TheServerThatAnswersIsChosen) {
    EXPECT_EQ(PingServers::CurrentPing(), 1000);
    LineCollector listener;
    listener.Listen();
    Services.Require<Config>().PhotonServers = {{"Nameless", "", 0}, {"Near", "127.0.0.1", 0}};
    const auto probe = Spawn<PingServers>();
    probe->Port = listener.Port();
    RunFrames(1);
    while (!probe->IsResultsReady()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    RunFrames(1);

    EXPECT_EQ(probe->PhotonServerDescription.Name, "Near");
    // A server without an address gets the largest possible time, so it cannot beat one that
    // answered.
    EXPECT_EQ(probe->GetServerResponseTime({"Nameless", ""}), INT32_MAX);
}

TEST_F(LoneProbes, TheBenchmarkReplaysARecordingInEveryPass) {
    TestServer server;
    server.Connect(Services);
    // The key must be in place before the recorded request is signed with it.
    MessageCoder::SetKey(Services.Require<Config>().SigningKey);
    const DataCollection body{.Request = MessagePack::Serialize(Request{.SyncTime = SyncTime()})};
    const Bytes recorded = MessageCoder::AddSignature(MessagePack::Serialize(body));
    Data.Write("requests.bin", ToText(MessagePack::Serialize(BenchmarkRequest{std::vector{recorded, recorded}})));

    Spawn<RequestQueueBenchmark>();
    RunFor(5);
    // The recording holds two requests, so the total of 20 makes ten passes, each with an
    // InitRequest of its own.
    EXPECT_EQ(server.CountCalls("InitRequest"), 10);
    EXPECT_EQ(Guid::FromBytes(server.Calls.back().Header.UserId), server.PlayerId);
    EXPECT_THAT(Logged.Infos, testing::Contains("Total requests: 20"));
}

}  // namespace
}  // namespace ironwake
