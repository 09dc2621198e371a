/*
 * Exercises the path of server statistics: a client that sends text lines over a local connection,
 * a limited time window that summarises values, and a gatherer that polls a provider in the
 * background. The window test passes its times in by hand, while the other two wait on real
 * threads or sockets.
 */
#include <gtest/gtest.h>

#include <semaphore>

#include "base/globals.h"
#include "server/statistics/graphite_client.h"
#include "server/statistics/periodic_average_simple.h"
#include "server/statistics/stats_gatherer_base.h"
#include "support/line_collector.h"

namespace ironwake {
namespace {

using namespace std::chrono_literals;

TEST(Statistics, LinesWaitWhileTheCollectorIsDown) {
    const GlobalScope scope;
    LineCollector collector;
    GraphiteClient client("127.0.0.1", collector.Port(), 5ms);
    // Nothing listens on the port yet, so both lines must be held and later sent in their original
    // order, ahead of anything newer.
    client.SendStat("fleet.afloat", 42, 100);
    client.SendStat("fleet.share", 0.5f, 101);
    EXPECT_FALSE(client.ValidateConnection());

    collector.Listen();
    while (!client.ValidateConnection()) std::this_thread::sleep_for(5ms);
    client.SendStat("fleet.sunk", 1, 102);
    // Lines accepted before Dispose still reach the collector; the one sent after it is dropped.
    client.Dispose();
    client.SendStat("fleet.lost", 1, 103);
    EXPECT_EQ(collector.ReadFirstClient(), "fleet.afloat 42 100\nfleet.share 0.5 101\nfleet.sunk 1 102\n");
}

TEST(Statistics, AFullWindowRefusesValuesUntilASnapshotExpiresIt) {
    const DateTime start = DateTime::UnixEpoch();
    const DateTime later = start + TimeSpan::FromSeconds(61);
    PeriodicAverageSimple window(TimeSpan::FromSeconds(60), 20);
    // Twenty-one values go into a window of twenty. They run downwards, so the one refused is 0,
    // and the snapshot covers 1 to 20.
    for (int value = 20; value >= 0; --value) window.Add(value, start);
    EXPECT_EQ(window.GetSnapshot(start), (PeriodicAverageSnapshot{1, 20, 11, 16, 19, 20, 20}));

    // At 61 seconds the old values are past the 60-second limit, but Add does not expire them, so
    // this value is refused as well. The snapshot empties the window, and the next Add is taken.
    window.Add(5, later);
    EXPECT_EQ(window.GetSnapshot(later), PeriodicAverageSnapshot());
    window.Add(5, later);
    EXPECT_EQ(window.GetSnapshot(later).Count, 1);
}

TEST(Statistics, AGathererKeepsSendingUntilItIsDisposed) {
    struct Counter final : IStatsProvider<int> {
        int Count = 0;
        int GetStats() override { return ++Count; }
    };
    struct Gatherer final : StatsGathererBase<int> {
        std::binary_semaphore SawThird{0};

        Gatherer(StatsClient& client, Counter& counter) : StatsGathererBase(1ms, client, counter) { Start(); }
        // Disposing here, not in the base, stops the polling while SawThird and the PrepareAndSend
        // override still exist.
        ~Gatherer() override { Dispose(); }
        void PrepareAndSend(StatsClient&, const int& count) override {
            if (count == 3) SawThird.release();
        }
    };
    ConsoleStatsClient client;
    Counter counter;
    // The temporary lives until the end of this statement, so the gatherer is disposed before the
    // counter and client it refers to are destroyed.
    EXPECT_TRUE(Gatherer(client, counter).SawThird.try_acquire_for(60s));
}

}  // namespace
}  // namespace ironwake
