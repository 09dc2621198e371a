#pragma once

#include "shared_logic/client/command_processor.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace ironwake {

// The real game, playing against the test server. The test starts it, once it has set the server up.
class OnlineTest : public GameTest {
protected:
    using Fault = TestServer::Fault;

    void SetUp() override {}

    void Prepare(Container& container) override {
        Server.Connect(container);
        Global<Device>().Reachability = [] { return NetworkReachability::ReachableViaLocalAreaNetwork; };
        Get<Config>().EnableOfflineSharedLogic = IsLogged;
        if (Configure) Configure(Get<Config>());
    }

    // Whether the server, given a little time, has every command and the same state.
    bool ServerCatchesUp(double seconds = 5) {
        ISharedLogic& rules = Get<ISharedLogic>();
        const auto hasEveryCommand = [&] { return Server.LastSerial() == rules.CommandSerialNumber(); };
        return RunUntil(hasEveryCommand, seconds) && Server.StateHash() == rules.GetStateControlHash();
    }

    TestServer Server;
    bool IsLogged = false;
    std::function<void(Config&)> Configure;
};

}  // namespace ironwake
