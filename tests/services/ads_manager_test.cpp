/*
 * Drives the ads manager against a fake video service and checks which callback a request ends in,
 * on which thread, and when failed loading is tried again. Callbacks append to one string, so a
 * missing, doubled or misplaced call shows up in a plain comparison. Frames have to run before an
 * outcome can be read.
 */
#include "services/ads/ads_manager.h"

#include <thread>

#include "engine/scene/time.h"
#include "support/fake_platform.h"
#include "support/game_test.h"

namespace ironwake {
namespace {

class Ads : public GameTest {
protected:
    void Prepare(Container& container) override { container.RegisterInstance<IRewardedVideoService>(Service); }

    void ShowAd() {
        const auto note = [this](const char* outcome) {
            // Appending, not assigning, makes a second callback visible: two successes would read
            // "successsuccess".
            return [this, outcome] { Outcomes += std::this_thread::get_id() == _mainThread ? outcome : "off thread"; };
        };
        Get<AdsManager>().ShowAd(note("success"), note("skip"), note("fail"));
    }

    std::string TakeOutcomes() {
        // Outcomes reported from another thread reach the main thread only as frames run. Clearing
        // the string readies it for the next case.
        RunFrames(2);
        return std::exchange(Outcomes, {});
    }

    FakeRewardedVideo Service;
    std::string Outcomes;

private:
    std::thread::id _mainThread = std::this_thread::get_id();
};

TEST_F(Ads, EachOutcomeRunsOneCallbackOnTheMainThread) {
    Service.CompleteInitialization();
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Service.CompleteShow(AdCompletionState::Completed); }, "success"},
        {[&] { Service.CompleteShow(AdCompletionState::Skipped); }, "skip"},
        {[&] { Service.CompleteShow(AdCompletionState::Unknown); }, "fail"},
        {[&] { Service.Listener->OnEngineAdsShowFailure("rewardedVideo", "Player", "No codec"); }, "fail"}};
    for (const auto& [conclude, outcome] : cases) {
        Service.Ready = true;
        ShowAd();
        // The service reports from a foreign thread, and the join makes sure it has done so before
        // the test goes on.
        std::thread(conclude).join();
        // A second completion for the same show must change nothing: after a skip the outcome
        // stays "skip", not "skipsuccess".
        Service.CompleteShow(AdCompletionState::Completed);
        EXPECT_EQ(TakeOutcomes(), outcome);
    }
}

TEST_F(Ads, WithoutAVideoTheFailureComesLaterAndOnlyForTheLastRequest) {
    const auto waiting = testing::Contains("Ads not ready. Waiting..");
    ShowAd();
    EXPECT_THAT(Logged.Infos, testing::Not(waiting));
    Service.CompleteInitialization();
    ShowAd();
    EXPECT_THAT(Logged.Infos, waiting);
    // The failure is not called from inside ShowAd. Two requests were made, yet the later frames
    // bring a single "fail".
    EXPECT_EQ(Outcomes, "");
    EXPECT_EQ(TakeOutcomes(), "fail");
    EXPECT_EQ(Service.ShowCalls, 0);
}

TEST_F(Ads, RetriesWaitThirtyRealSeconds) {
    EXPECT_EQ(Service.Consents["user.nonbehavioral"], "true");
    RunFor(31);
    EXPECT_EQ(Service.InitializeCalls, 2);

    Service.CompleteInitialization();
    // Game time stands still from here, so only a wait on real time can end. After 29 seconds
    // there is still one load; two more seconds pass the thirty and bring the second.
    Time::SetScale(0);
    RunFor(29);
    EXPECT_EQ(Service.LoadCalls, 1);
    RunFor(2);
    EXPECT_EQ(Service.LoadCalls, 2);
    EXPECT_EQ(Service.InitializeCalls, 2);
}

}  // namespace
}  // namespace ironwake
