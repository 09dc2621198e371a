#pragma once

#include <functional>
#include <string>

#include "battle/ai/behaviour_tree.h"

// The composites and leaves that any behaviour tree may use.

namespace ironwake {

// Ticks its children from the first, every time, until one fails. A running child does not hold the others back,
// so the sequence itself never runs.
class SequenceTask final : public BehaviourTreeTask {
private:
    TaskStatus Run() override;
};

// The sequence that waits for each child to succeed, and resumes where it stopped.
class SequenceTask_Correct final : public BehaviourTreeTask {
private:
    void Begin() override { _currentTaskIndex = 0; }
    TaskStatus Run() override;

    size_t _currentTaskIndex = 0;
};

// Answers as the first child that runs or succeeds.
class SelectorTask final : public BehaviourTreeTask {
private:
    TaskStatus Run() override;
};

// Ticks all its children, and succeeds whatever they do.
class ExecuteAllTask final : public BehaviourTreeTask {
private:
    TaskStatus Run() override;
};

// The same, but it runs for ever. It is no kind of `ExecuteAllTask`.
class ExecuteAllTask_Correct final : public BehaviourTreeTask {
private:
    TaskStatus Run() override;
};

// Ticks its one child only while the condition holds.
class ConditionTask final : public BehaviourTreeTask {
public:
    std::function<bool()> Condition;
    TaskStatus OnConditionFailStatus = TaskStatus::Running;

private:
    TaskStatus Run() override;
};

// Runs for so many seconds of the battle, however seldom it is ticked.
class WaitTask final : public BehaviourTreeTask {
public:
    float Delay = 0;

private:
    void Begin() override;
    TaskStatus Run() override;

    double _dueTime = 0;
};

class WaitUntilTask final : public BehaviourTreeTask {
public:
    std::function<bool()> Condition;

private:
    TaskStatus Run() override;
};

class LogTask final : public BehaviourTreeTask {
public:
    std::string Message;

private:
    TaskStatus Run() override;
};

}  // namespace ironwake
