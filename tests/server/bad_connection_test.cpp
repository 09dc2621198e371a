/*
 * Runs an hour of automatic play against a server that fails about one request in five, then
 * checks that client and server agree. PlayAnHour installs DrawFault as the source of faults, and
 * the two tests differ in whether IsLogged is set beforehand.
 */
#include <random>

#include "support/online_test.h"

namespace ironwake {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

// With and without the log that lets the game play on while the server is away.
class SlowBadConnection : public OnlineTest {
protected:
    void PlayAnHour() {
        Server.NextFault = [this](const std::string&) { return DrawFault(); };
        KnowsTheGame = false;
        Launch();
        Play("autoplay 3600");

        // The random faults have to end here, or the client might still be retrying when the time
        // to catch up runs out.
        Server.FailNext({});
        HoldWaves();
        EXPECT_TRUE(ServerCatchesUp(60));
        EXPECT_GT(_faults, 100);
        // Dropped and unanswered requests must log no error of their own.
        EXPECT_THAT(TakeErrors(),
                    testing::Each(AnyOf(HasSubstr("code: 500"), HasSubstr("broken data"), HasSubstr("bad signature"))));
        RecordProperty("requests", _requests);
        RecordProperty("faults", _faults);
        RecordProperty("commands", Server.LastSerial());
    }

private:
    Fault DrawFault() {
        constexpr Fault kFaults[] = {Fault::Status500, Fault::Garbage,      Fault::DropRequest,
                                     Fault::DropReply, Fault::BadSignature, Fault::Silence};
        ++_requests;
        if (_random() % 5 != 0) return Fault::None;
        ++_faults;
        return kFaults[_random() % std::size(kFaults)];
    }

    // The fixed seed repeats the same sequence of draws in each run.
    std::mt19937 _random{5};
    int _requests = 0;
    int _faults = 0;
};

TEST_F(SlowBadConnection, AnHourWithOneRequestInFiveFailingEndsWithEqualHashes) {
    PlayAnHour();
}

TEST_F(SlowBadConnection, AlsoThroughTheCommandLog) {
    IsLogged = true;
    PlayAnHour();
}

}  // namespace
}  // namespace ironwake
