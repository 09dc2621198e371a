#include "foundation/core/tasks/task_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ironwake {
namespace {

// Writes its letter in the journal when it runs, and ends at once or when its signal is raised.
class Step final : public Task {
public:
    Step(std::string& journal, char letter, Event<>* signal) : _journal(journal), _letter(letter), _signal(signal) {}

    void Run() override {
        _journal += _letter;
        if (!_signal) return Complete();
        _waiting = _signal->Subscribe([this] { Complete(); });
    }

    using Task::Fail;

private:
    std::string& _journal;
    char _letter;
    Event<>* _signal;
    Subscription _waiting;
};

class TaskQueueTest : public testing::Test {
protected:
    TaskQueueTest() {
        queue->OnQueueComplete.Add([this] { journal += '.'; });
    }

    Step& Add(char letter, Event<>* signal = nullptr) {
        const auto step = std::make_shared<Step>(journal, letter, signal);
        queue->AddTask(step);
        return *step;
    }

    std::string journal;
    std::unique_ptr<TaskQueue> queue = std::make_unique<TaskQueue>();
};

TEST_F(TaskQueueTest, ImmediateAndWaitingTasksRunInOrder) {
    Event<> first;
    Event<> second;
    queue->OnBeforeTaskStart.Add([this](Task*) { journal += '>'; });
    Add('a');
    Add('b', &first);
    Add('c');
    Add('d', &second);

    queue->RunQueue();
    EXPECT_EQ(journal, ">a>b");
    Add('e');
    first.Raise();
    first.Raise();
    EXPECT_EQ(journal, ">a>b>c>d") << "a task that completes twice advances the queue once";
    second.Raise();
    EXPECT_EQ(journal, ">a>b>c>d>e.");
}

TEST_F(TaskQueueTest, AFailureStopsTheQueueUntilItIsRunAgain) {
    Event<> never;
    Step& failing = Add('a', &never);
    Add('b');
    queue->OnQueueFailed.Add([this](Task*, const std::exception& failure) { journal += failure.what(); });

    queue->RunQueue();
    failing.Fail(std::runtime_error("!"));
    never.Raise();
    EXPECT_EQ(journal, "a!");
    queue->RunQueue();
    EXPECT_EQ(journal, "a!b.");
}

// The queue stops listening to a task once it has ended: a late word from it changes nothing, and whoever
// listens after the queue hears of the end only when the tasks that it set off have had their turn.
TEST_F(TaskQueueTest, AFinishedTaskNoLongerSpeaksForTheQueue) {
    Event<> signal;
    Step& first = Add('a');
    Step& second = Add('b', &signal);
    Add('c');
    queue->OnQueueFailed.Add([this](Task*, const std::exception&) { journal += '!'; });

    queue->RunQueue();
    first.Fail(std::runtime_error("late"));
    second.OnComplete.Add([this](Task*) { journal += '|'; });
    signal.Raise();
    EXPECT_EQ(journal, "abc.|");
}

TEST_F(TaskQueueTest, ItsCompletionHandlerMayRunItAgainOrDestroyIt) {
    Event<> signal;
    Add('a', &signal);
    queue->OnQueueComplete.Add([this] {
        if (journal != "a.") return queue.reset();
        Add('b');
        queue->RunQueue();
    });

    queue->RunQueue();
    signal.Raise();
    EXPECT_EQ(journal, "a.b.");
    EXPECT_FALSE(queue);
}

}  // namespace
}  // namespace ironwake
