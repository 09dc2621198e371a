#pragma once

#include <memory>
#include <vector>

#include "base/globals.h"
#include "engine/scene/component.h"

namespace ironwake {

class BehaviourTree;
class BehaviourTreeExecutor;

enum class TaskStatus { Idle, Running, Success, Failure };

// What the tasks of one tree know together.
struct Blackboard {
    virtual ~Blackboard() = default;
};

// One node of a behaviour tree. Every tick walks the tree from its root, and a task remembers only what it keeps in
// its own fields or on the blackboard. Build trees from the top down, so that each task learns its tree.
class BehaviourTreeTask {
public:
    BehaviourTreeTask() = default;
    BehaviourTreeTask(const BehaviourTreeTask&) = delete;
    BehaviourTreeTask& operator=(const BehaviourTreeTask&) = delete;
    virtual ~BehaviourTreeTask() = default;

    BehaviourTree& Tree() const;
    BehaviourTreeTask* Parent() const { return _parent; }

    // The result of the last tick.
    TaskStatus Status() const { return _status; }
    TaskStatus UpdateTask();

    BehaviourTreeTask& AddChild(std::unique_ptr<BehaviourTreeTask> child);

    template <class T>
    T& AddChild() {
        return static_cast<T&>(AddChild(std::make_unique<T>()));
    }

    // Null when the task is of another kind.
    template <class T>
    T* Cast() {
        return dynamic_cast<T*>(this);
    }

protected:
    // Before the first tick.
    virtual void Init() {}
    // Before each tick that does not continue a running task.
    virtual void Begin() {}
    virtual TaskStatus Run() = 0;

    virtual void OnChildRunning(BehaviourTreeTask&) {}
    virtual void OnChildSuccess(BehaviourTreeTask&) {}
    virtual void OnChildFailure(BehaviourTreeTask&) {}
    virtual void OnChildAdded(BehaviourTreeTask&) {}

    // In the order in which they are ticked.
    std::vector<std::unique_ptr<BehaviourTreeTask>> Children;

private:
    friend class BehaviourTree;

    void ReportToParent();

    BehaviourTree* _tree = nullptr;
    BehaviourTreeTask* _parent = nullptr;
    TaskStatus _status = TaskStatus::Idle;
    bool _initialized = false;
};

// The top of one tree. Its first child is the root task, without which a tick throws.
class BehaviourTree final : public BehaviourTreeTask {
public:
    // Every task of the tree, in the order of adding.
    std::vector<BehaviourTreeTask*> Tasks;
    std::unique_ptr<ironwake::Blackboard> Blackboard;
    Ref<BehaviourTreeExecutor> Executor;

    BehaviourTree() { _tree = this; }

    void RegisterTask(BehaviourTreeTask& task) { Tasks.push_back(&task); }

private:
    TaskStatus Run() override { return Children.at(0)->UpdateTask(); }
};

// A component that thinks with a tree of its own, which it builds when it wakes and ticks when it sees fit.
class BehaviourTreeExecutor : public Component {
public:
    BehaviourTree& Tree() const { return *_tree; }

protected:
    void Wake() override;

    virtual std::unique_ptr<BehaviourTree> BuildBehaviourTree() = 0;
    virtual std::unique_ptr<Blackboard> BuildBlackboard() = 0;

    void UpdateBT() { _tree->UpdateTask(); }

private:
    std::unique_ptr<BehaviourTree> _tree;
};

// Describes one kind of tree, and makes a new one for whoever asks. `T` is the builder's own class.
template <class T>
class BehaviourTreeBuilder {
public:
    virtual ~BehaviourTreeBuilder() = default;

    static const T& Instance() { return Global<T>(); }

    virtual std::unique_ptr<BehaviourTree> Build() const = 0;
};

}  // namespace ironwake
